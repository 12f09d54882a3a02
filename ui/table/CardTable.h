#pragma once
// The table surface of the main window: 36 card pictures, the stock picture Back
// drawn above all of them, and the thin lines beyond the table's edge. It scales
// as a whole, and it can be played from the keyboard: a mark moves over the
// pictures a click can act on, and Enter or Space clicks the marked one.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QAccessibleEvent;
class QMouseEvent;
class QVariantAnimation;

namespace virsella::ui {

class PictureBox;

class CardTable : public QWidget {
    Q_OBJECT
public:
    // A picture the keyboard mark may rest on: the top card of a pile, or the
    // stock (code "", at the place of slot 32). Its name is what a screen
    // reader says.
    struct Target {
        QString code;
        int slot = 0;
        QString name;
        QString description;
        bool movable = false;  // a card whose click is a move: it may be dragged onto its left neighbour
        bool isStock() const { return code.isEmpty(); }
    };
    static constexpr int kStockSlot = 32;

    explicit CardTable(QWidget* parent = nullptr);

    // Card pictures by card code ("B6"); object names "B_6" and so on.
    PictureBox* card(const QString& code) const { return cards_.value(code); }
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

    // In the middle of a window larger than the table (the table fitted to
    // the window); else at its top left corner, as the game always stood.
    void setCentred(bool centred);
    QPoint origin() const { return origin_; }

    // Cards glide to their places rather than jump. The moves of one action
    // glide together, in about kGlideMilliseconds; a card gathered into the
    // stock jumps. Off, every picture jumps at once, as the game always did.
    static constexpr int kGlideMilliseconds = 200;
    void setSmoothMoves(bool on);
    bool smoothMoves() const { return smooth_; }
    bool gliding() const { return !glides_.isEmpty(); }
    // A glide under way ends at once, every card in its place: before any
    // click, key, command or box acts, so none acts on a card in flight.
    void finishGlide();

    // The picture operations, positions in twips.
    void moveCard(const QString& code, int left, int top);
    void cardToFront(const QString& code);
    void cardToBack(const QString& code);
    void setStockVisible(bool visible);
    void stockToFront();
    void setStockPixmap(const QPixmap& pixmap);

    // A hint's mark on a card or on the stock; cleared by clearMarks().
    void markCard(const QString& code);
    void markStock();
    void clearMarks();
    // The marked picture, or nullptr.
    PictureBox* marked() const;

    // What the keyboard mark may rest on now, in slot order, the stock last.
    // The mark follows its card, else keeps its slot; it goes to the stock
    // when a new deal has started.
    void setTargets(const QList<Target>& targets, bool newDeal);
    const QList<Target>& targets() const { return targets_; }
    // The picture under the keyboard mark, or nullptr; the mark shows only once
    // a key has been used.
    PictureBox* keyboardMarked() const;
    bool keyboardUsed() const { return keyboardUsed_; }
    // The pictures offered to assistive technology: those of the targets.
    QList<PictureBox*> offered() const;
    // The target a picture stands for now, or nullptr: what it is called and
    // where it lies.
    const Target* targetOf(const PictureBox* picture) const;
    // The name a picture had when it last stood for a target, or nothing.
    QString lastName(const PictureBox* picture) const { return lastNames_.value(picture); }
    // Where the table's accessibility events go: to Qt, which passes them to
    // assistive technology when one listens. A test may look at them instead.
    using AccessibilityReport = std::function<void(QAccessibleEvent*)>;
    void setAccessibilityReport(AccessibilityReport report) { report_ = std::move(report); }
    // Says words to a screen reader: how the table speaks its mark when the
    // reader already holds that picture as its focus and would ignore it.
    using Speak = std::function<void(const QString&)>;
    void setSpeak(Speak speak) { speak_ = std::move(speak); }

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
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    PictureBox* pictureOf(const Target& target) const;
    // Where a picture stands in pixels: its place in twips at the scale, from the origin.
    QPoint pixelsOf(PictureBox* picture) const;
    void place(PictureBox* picture);
    void placeStock();
    // The table's top left corner in the widget: centred or at the corner.
    void updateOrigin();
    void startGlide();
    // A press ends a glide under way; its release then acts on what lies
    // under the pointer (true), never on a card that was in flight.
    void endGlideForPress();
    bool releaseAfterGlide(QPoint at);
    void glideTo(double progress);
    // The picture drawn at a point of the table, frontmost first, or nullptr.
    PictureBox* pictureAt(QPoint point) const;
    // A card dragged by the mouse: it follows the pointer; dropped on its left
    // neighbour's pile it is that card's click, anywhere else it goes back.
    bool dragEvent(PictureBox* picture, QMouseEvent* event);
    void layOutOpening();
    void loadFaces();
    int indexOfSlot(int slot) const;
    int stockIndex() const;
    int lastPileIndex() const;  // -1 when there is no pile
    int stepVertically(int rows) const;
    void setMark(int index);
    void showMark();
    // A key moved the mark: a screen reader hears the picture under it.
    void speakMark();
    // The mark as the accessible focus, told whatever a reader held before.
    void reportFocus();

    QHash<QString, PictureBox*> cards_;
    QHash<PictureBox*, QPoint> twips_;  // every card's place in twips
    PictureBox* back_ = nullptr;
    double scale_ = 1.0;
    bool fourColour_ = false;
    QList<Target> targets_;
    QHash<const PictureBox*, QString> lastNames_;
    int mark_ = -1;
    bool keyboardUsed_ = false;
    AccessibilityReport report_;
    Speak speak_;
    QPointer<QObject> focusReported_;  // what a screen reader was last told has the focus
    bool centred_ = false;
    QPoint origin_;
    bool smooth_ = false;
    QHash<PictureBox*, QPoint> glides_;  // cards under way, from the pixels they started at
    QVariantAnimation* glide_ = nullptr;
    bool pressMovedCards_ = false;       // a press finished a glide: its release acts on what now lies there
    PictureBox* pressed_ = nullptr;      // the card the mouse went down on, while it is down
    QPoint pressedAt_;                   // where, on the table
    bool dragging_ = false;
};

}  // namespace virsella::ui
