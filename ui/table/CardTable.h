// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table surface of the main window: 36 card pictures, the stock picture Back
// drawn above all of them, and the thin lines beyond the table's edge. It lays
// them out in twips at its scale, in the middle of a larger window when
// fitted. Cards glide (CardGlide), the mouse presses and drags (CardDrag) and
// the keyboard marks and speaks (KeyboardMark) in classes of their own.

#include <QHash>
#include <QList>
#include <QWidget>
#include <functional>
#include <memory>

#include "TableTarget.h"

class QAccessibleEvent;

namespace virsella::ui {

class CardDrag;
class CardGlide;
class KeyboardMark;
class PictureBox;

class CardTable : public QWidget {
    Q_OBJECT
public:
    using Target = TableTarget;
    static constexpr int kStockSlot = TableTarget::kStockSlot;

    explicit CardTable(QWidget* parent = nullptr);
    ~CardTable() override;

    // Card pictures by card code ("B6"); object names "B_6" and so on.
    PictureBox* card(const QString& code) const { return cards_.value(code); }
    const QHash<QString, PictureBox*>& cards() const { return cards_; }
    PictureBox* stock() const { return back_; }

    // 1 is the game's own size; 1.5 and 2 enlarge everything on the table.
    void setScale(double scale);
    // The faces in four colours (diamonds blue, clubs green) or the classic two.
    void setFourColour(bool fourColour);
    bool fourColour() const { return fourColour_; }
    double scale() const { return scale_; }
    // The table's own size at its scale, or at `scale`: its client area.
    QSize tableSize() const { return tableSize(scale_); }
    static QSize tableSize(double scale);
    // The part of the table every card and the stock lie in: a window that
    // shows it, scrolled if need be, reaches all of them.
    static QSize reachSize(double scale);

    // In the middle of a window larger than the table (the table fitted to
    // the window); else at its top left corner, as the game always stood.
    void setCentred(bool centred);
    QPoint origin() const { return origin_; }

    // Cards glide to their places rather than jump (CardGlide); a card
    // gathered into the stock jumps. Off, every picture jumps at once.
    static constexpr int kGlideMilliseconds = 200;
    void setSmoothMoves(bool on);
    bool smoothMoves() const;
    bool gliding() const;
    void finishGlide();
    // Everything at rest where the deal puts it, before anything acts on the
    // table: a glide ends, a drag is let go of and its release will do nothing.
    void settle();
    bool dragging() const;
    // The pile a dragged card would be laid onto if let go now, or nullptr.
    PictureBox* dropLit() const;

    // The picture operations, positions in twips.
    void moveCard(const QString& code, int left, int top);
    void cardToFront(const QString& code);
    void cardToBack(const QString& code);
    void setStockVisible(bool visible);
    void stockToFront();
    void setStockPixmap(const QPixmap& pixmap);

    // A click on this card was no move, told without a box: a cue on it for a moment.
    void cueRefusal(const QString& code);

    // A hint's mark on a card or on the stock; cleared by clearMarks().
    void markCard(const QString& code);
    void markStock();
    void clearMarks();
    // The marked picture, or nullptr.
    PictureBox* marked() const;

    // What a click may act on now, in slot order, the stock last (KeyboardMark).
    void setTargets(const QList<Target>& targets, bool newDeal);
    const QList<Target>& targets() const;
    // The target a picture stands for now, or nullptr: what it is called and where it lies.
    const Target* targetOf(const PictureBox* picture) const;
    // The picture under the keyboard mark, or nullptr; the mark shows only once
    // a key has been used.
    PictureBox* keyboardMarked() const;
    bool keyboardUsed() const;
    // The pictures offered to assistive technology: those of the targets.
    QList<PictureBox*> offered() const;
    // The name a picture had when it last stood for a target, or nothing.
    QString lastName(const PictureBox* picture) const;
    // Where the table's accessibility events go: to Qt, which passes them to
    // assistive technology when one listens. A test may look at them instead.
    using AccessibilityReport = std::function<void(QAccessibleEvent*)>;
    void setAccessibilityReport(AccessibilityReport report);
    // Says words to a screen reader: how the table speaks its mark when the
    // reader already holds that picture as its focus and would ignore it.
    using Speak = std::function<void(const QString&)>;
    void setSpeak(Speak speak);

    // The picture of a target; where a picture rests, in pixels; the picture
    // drawn at a point of the table, frontmost first, or nullptr.
    PictureBox* pictureOf(const Target& target) const;
    QPoint homeOf(PictureBox* picture) const;
    PictureBox* pictureAt(QPoint point) const;

signals:
    void cardClicked(const QString& code);
    void stockClicked();
    // The keyboard mark moved onto this picture.
    void markMoved(PictureBox* picture);
    // The table lost the keyboard (to a box, a menu, another window), and has
    // it again with assistive technology told what is marked.
    void focusLost();
    void focusSettled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void place(PictureBox* picture);
    void placeStock();
    // The table's top left corner in the widget: centred or at the corner.
    void updateOrigin();
    void layOutOpening();
    void loadFaces();

    QHash<QString, PictureBox*> cards_;
    QHash<PictureBox*, QPoint> twips_;  // every card's place in twips
    PictureBox* back_ = nullptr;
    double scale_ = 1.0;
    bool fourColour_ = false;
    bool centred_ = false;
    QPoint origin_;
    CardGlide* glide_ = nullptr;
    std::unique_ptr<CardDrag> drag_;
    std::unique_ptr<KeyboardMark> keyboard_;
};

}  // namespace virsella::ui
