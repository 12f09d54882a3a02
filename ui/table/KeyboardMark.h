// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table played from the keyboard: a mark moves over the pictures a click
// can act on (the targets), and Enter or Space clicks the marked one. The
// mark is the accessible focus, so a screen reader speaks the card under it.

#include <QHash>
#include <QList>
#include <QPointer>
#include <functional>

#include "TableTarget.h"

class QAccessibleEvent;
class QKeyEvent;

namespace virsella::ui {

class CardTable;
class PictureBox;

class KeyboardMark {
public:
    explicit KeyboardMark(CardTable& table);

    // What the mark may rest on now, in slot order, the stock last. The mark
    // follows its card, else keeps its slot; it goes to the stock when a new
    // deal has started.
    void setTargets(const QList<TableTarget>& targets, bool newDeal);
    const QList<TableTarget>& targets() const { return targets_; }
    // The target a picture stands for now, or nullptr.
    const TableTarget* targetOf(const PictureBox* picture) const;
    // The name a picture had when it last stood for a target, or nothing.
    QString lastName(const PictureBox* picture) const { return lastNames_.value(picture); }
    // The picture under the mark, or nullptr; the mark shows once a key was used.
    PictureBox* marked() const;
    bool keyboardUsed() const { return keyboardUsed_; }

    // A key of the table: true when it was the mark's (moved it, or clicked).
    bool key(const QKeyEvent& event);

    // Where accessibility events go (Qt's, or a test's), and how words are said.
    using Report = std::function<void(QAccessibleEvent*)>;
    using Speak = std::function<void(const QString&)>;
    void setReport(Report report) { report_ = std::move(report); }
    void setSpeak(Speak speak) { speak_ = std::move(speak); }
    // The mark as the accessible focus, told whatever a reader held before.
    void reportFocus();

private:
    int indexOfSlot(int slot) const;
    int stockIndex() const;
    int lastPileIndex() const;  // -1 when there is no pile
    int stepVertically(int rows) const;
    void setMark(int index);
    void showMark();
    // A key moved the mark: a screen reader hears the picture under it.
    void speakMark();

    CardTable& table_;
    QList<TableTarget> targets_;
    QHash<const PictureBox*, QString> lastNames_;
    int mark_ = -1;
    bool keyboardUsed_ = false;
    Report report_;
    Speak speak_;
    QPointer<QObject> focusReported_;  // what a screen reader was last told has the focus
};

}  // namespace virsella::ui
