#include "CardTable.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include "Artwork.h"
#include "Cards.h"
#include "PictureBox.h"
#include "TableAccessible.h"
#include "Twips.h"

namespace virsella::ui {

namespace {

const QColor kTableGreen(0, 128, 0);

// The four lines just beyond the table at its load size; they show only when the
// window is enlarged.
struct Line {
    QColor color;
    int x1, y1, x2, y2;
};
const Line kLines[] = {
    {Qt::black, 9585, 0, 9585, 10800},          // Line12
    {QColor(0, 255, 0), 9600, 0, 9600, 10800},  // Line11
    {Qt::black, 0, 6480, 15360, 6480},          // Line1
    {QColor(0, 192, 0), 0, 6500, 15240, 6500},  // Line2
};

constexpr int kTableWidth = 9585;
constexpr int kTableHeight = 6435;

QString codeOf(int cardNumber) { return QString::fromStdString(codeOfCard(cardNumber)); }

}  // namespace

CardTable::CardTable(QWidget* parent) : QWidget(parent), report_(QAccessible::updateAccessibility) {
    TableAccessible::install();
    setObjectName(QStringLiteral("Table"));
    setAccessibleName(QStringLiteral("Стол"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette green = palette();
    green.setColor(QPalette::Window, kTableGreen);
    setPalette(green);

    for (int n = 1; n <= kCardCount; ++n) {
        const QString code = codeOf(n);
        auto* picture = new PictureBox(this);
        picture->setObjectName(QString(code.at(0)) + QLatin1Char('_') + code.at(1));
        picture->setCursor(Qt::PointingHandCursor);
        connect(picture, &PictureBox::clicked, this, [this, code] { emit cardClicked(code); });
        cards_.insert(code, picture);
    }
    loadFaces();
    layOutOpening();

    back_ = new PictureBox(this);
    back_->setObjectName(QStringLiteral("Back"));
    back_->setFramed(true);
    back_->setResource(Artwork::builtInBack());
    back_->setCursor(Qt::PointingHandCursor);
    back_->hide();
    connect(back_, &PictureBox::clicked, this, &CardTable::stockClicked);
    setScale(1.0);
}

void CardTable::setScale(double scale) {
    scale_ = scale;
    for (auto it = cards_.cbegin(); it != cards_.cend(); ++it) {
        // The eight of diamonds is a pixel narrower than the other faces.
        it.value()->resize(it.key() == QLatin1String("B8") ? pxSize(1065, 1440, scale) : pxSize(1080, 1440, scale));
        place(it.value());
    }
    back_->setGeometry(pxRect(kStockLeft, kStockTop, 1110, 1470, scale));
    back_->setFrameWidth(std::max(1, static_cast<int>(scale)));
    // At the game's own size the window may be made smaller than the table, as
    // it always could; enlarged, the table keeps its size and scrolls instead.
    setMinimumSize(scale > 1.0 ? tableSize() : QSize(0, 0));
    update();
}

QSize CardTable::tableSize(double scale) { return pxSize(kTableWidth, kTableHeight, scale); }

void CardTable::place(PictureBox* picture) {
    const QPoint at = twips_.value(picture);
    picture->move(pxPoint(at.x(), at.y(), scale_));
}

void CardTable::loadFaces() {
    for (auto it = cards_.cbegin(); it != cards_.cend(); ++it)
        it.value()->setResource(Artwork::cardFace(it.key(), fourColour_));
}

void CardTable::setFourColour(bool fourColour) {
    if (fourColour == fourColour_) return;
    fourColour_ = fourColour;
    loadFaces();
}

void CardTable::layOutOpening() {
    // One row per suit, ranks from six to ace 720 twips apart; later ranks lie above.
    for (int n = 1; n <= kCardCount; ++n) {
        const int suit = (n - 1) / 9;
        const int rank = (n - 1) % 9;
        PictureBox* picture = cards_.value(codeOf(n));
        twips_.insert(picture, QPoint(720 * (rank + 1), 120 + 1560 * suit));
        place(picture);
        picture->raise();
    }
}

void CardTable::moveCard(const QString& code, int left, int top) {
    if (PictureBox* picture = cards_.value(code)) {
        twips_.insert(picture, QPoint(left, top));
        place(picture);
    }
}

void CardTable::cardToFront(const QString& code) {
    if (PictureBox* picture = cards_.value(code)) picture->raise();
    back_->raise();  // the stock is a window of its own, above every card
}

void CardTable::cardToBack(const QString& code) {
    if (PictureBox* picture = cards_.value(code)) picture->lower();
}

void CardTable::setStockVisible(bool visible) { back_->setVisible(visible); }

void CardTable::stockToFront() { back_->raise(); }

void CardTable::setStockPixmap(const QPixmap& pixmap) { back_->setPixmap(pixmap); }

void CardTable::markCard(const QString& code) {
    clearMarks();
    if (PictureBox* picture = cards_.value(code)) picture->setMarked(true);
}

void CardTable::markStock() {
    clearMarks();
    back_->setMarked(true);
}

void CardTable::clearMarks() {
    for (PictureBox* picture : cards_) picture->setMarked(false);
    back_->setMarked(false);
}

PictureBox* CardTable::marked() const {
    if (back_->isMarked()) return back_;
    for (PictureBox* picture : cards_)
        if (picture->isMarked()) return picture;
    return nullptr;
}

PictureBox* CardTable::pictureOf(const Target& target) const {
    return target.isStock() ? back_ : cards_.value(target.code);
}

void CardTable::setTargets(const QList<Target>& targets, bool newDeal) {
    const Target old = mark_ >= 0 ? targets_.at(mark_) : Target{};
    const bool hadMark = mark_ >= 0;
    targets_ = targets;
    for (const Target& target : targets_) lastNames_.insert(pictureOf(target), target.name);
    int mark = -1;
    if (!targets_.isEmpty()) {
        const int stock = stockIndex();
        const int lastPile = lastPileIndex();
        if (newDeal || !hadMark || old.isStock()) {
            mark = stock >= 0 ? stock : lastPile;
        } else {
            for (int i = 0; i < targets_.size() && mark < 0; ++i)
                if (targets_.at(i).code == old.code) mark = i;
            if (mark < 0) mark = lastPile >= 0 ? std::min(old.slot - 1, lastPile) : stock;
        }
        mark = std::max(mark, 0);
    }
    mark_ = mark;
    showMark();
    // Names and places are read afresh whenever a picture gets the focus (a
    // screen reader clears what it knew of an object when it takes it as its
    // focus), so nothing is told as they change: what a step changed is heard
    // in the words the game says for it. Told, the stock's new count would be
    // read out again at every click, beside those words.
}

const CardTable::Target* CardTable::targetOf(const PictureBox* picture) const {
    for (const Target& target : targets_)
        if (pictureOf(target) == picture) return &target;
    return nullptr;
}

PictureBox* CardTable::keyboardMarked() const { return mark_ >= 0 ? pictureOf(targets_.at(mark_)) : nullptr; }

QList<PictureBox*> CardTable::offered() const {
    QList<PictureBox*> pictures;
    for (const Target& target : targets_) pictures << pictureOf(target);
    return pictures;
}

int CardTable::indexOfSlot(int slot) const {
    for (int i = 0; i < targets_.size(); ++i)
        if (!targets_.at(i).isStock() && targets_.at(i).slot == slot) return i;
    return -1;
}

int CardTable::stockIndex() const {
    return !targets_.isEmpty() && targets_.back().isStock() ? static_cast<int>(targets_.size()) - 1 : -1;
}

int CardTable::lastPileIndex() const {
    return static_cast<int>(targets_.size()) - (stockIndex() >= 0 ? 2 : 1);
}

// The target a row up (rows -1) or down (rows 1) from the mark: the pile eight
// slots away, or the last pile or the stock when the row below runs out.
int CardTable::stepVertically(int rows) const {
    const int slot = targets_.at(mark_).slot + 8 * rows;
    if (slot < 1) return mark_;
    const int stock = stockIndex();
    const int lastPile = lastPileIndex();
    if (lastPile < 0) return mark_;
    if (slot > targets_.at(lastPile).slot) return rows > 0 && stock >= 0 ? stock : lastPile;
    return indexOfSlot(slot);
}

void CardTable::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int last = static_cast<int>(targets_.size()) - 1;
    int mark = mark_;
    switch (event->key()) {
    case Qt::Key_Left: mark = std::max(0, mark_ - 1); break;
    case Qt::Key_Right: mark = std::min(last, mark_ + 1); break;
    case Qt::Key_Up: mark = mark_ >= 0 ? stepVertically(-1) : mark_; break;
    case Qt::Key_Down: mark = mark_ >= 0 ? stepVertically(1) : mark_; break;
    case Qt::Key_Home: mark = last >= 0 ? 0 : -1; break;
    case Qt::Key_End: mark = last; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        keyboardUsed_ = true;
        showMark();
        if (PictureBox* picture = keyboardMarked()) picture->click();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    keyboardUsed_ = true;
    if (mark_ < 0) mark = last >= 0 ? std::max(stockIndex(), 0) : -1;
    setMark(mark);
}

void CardTable::setMark(int index) {
    const bool moved = index != mark_;
    mark_ = index;
    showMark();
    if (moved) speakMark();
}

void CardTable::showMark() {
    PictureBox* markedPicture = keyboardMarked();
    for (PictureBox* picture : cards_) picture->setFocusMarked(keyboardUsed_ && picture == markedPicture);
    back_->setFocusMarked(keyboardUsed_ && back_ == markedPicture);
    if (keyboardUsed_ && markedPicture != nullptr) emit markMoved(markedPicture);
}

void CardTable::speakMark() {
    PictureBox* marked = keyboardMarked();
    if (!hasFocus() || marked == nullptr) return;
    if (marked != focusReported_ || !speak_) {
        reportFocus();
        return;
    }
    const Target* target = targetOf(marked);
    speak_(target->description.isEmpty() ? target->name : target->name + QStringLiteral(", ") + target->description);
}

void CardTable::reportFocus() {
    PictureBox* marked = keyboardMarked();
    if (!hasFocus() || marked == nullptr) return;
    QAccessibleEvent focus(marked, QAccessible::Focus);
    report_(&focus);
    focusReported_ = marked;
}

void CardTable::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Back from a box, a menu or another window: Qt tells a screen reader that
    // the table has the focus, and just after that the marked picture is
    // told, so the reader speaks the card rather than the table.
    QTimer::singleShot(0, this, [this] {
        reportFocus();
        emit focusSettled();
    });
}

void CardTable::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    emit focusLost();
}

void CardTable::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Each line a pixel thick at 100 %, thicker with the scale, starting at its place.
    const int thickness = std::max(1, static_cast<int>(scale_));
    for (const Line& line : kLines) {
        const QPoint from = pxPoint(line.x1, line.y1, scale_);
        const QPoint to = pxPoint(line.x2, line.y2, scale_);
        painter.fillRect(QRect(from, QSize(std::max(thickness, to.x() - from.x() + 1), std::max(thickness, to.y() - from.y() + 1))),
                         line.color);
    }
}

}  // namespace virsella::ui
