// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line under the table, on the player's asking: the deal's number, its
// time as the journal counts it, the steps taken, and whether it can still
// come out, exactly. Hidden, it takes no room and does no work.

#include <QStatusBar>
#include <QTimer>
#include <optional>

#include "play/DealVerdict.h"

class QLabel;

namespace virsella::ui {

class Play;

class StatusLine : public QStatusBar {
    Q_OBJECT
public:
    StatusLine(Play& play, QWidget* parent);

    // Shown and following the deal, or hidden and idle.
    void setOn(bool on);
    bool isOn() const { return on_; }
    QString text() const;
    DealVerdict* verdict() const { return verdict_; }

    // "Расклад 13 · 1:05 · шагов: 12 · может сойтись".
    static QString compose(const QString& deal, int seconds, int steps, std::optional<DealVerdict::Stand> stand);

private:
    void follow();
    void refresh();

    Play& play_;
    QLabel* label_ = nullptr;
    DealVerdict* verdict_ = nullptr;
    QTimer clock_;
    bool on_ = false;
};

}  // namespace virsella::ui
