#include "CardTable.h"

#include <QAccessible>
#include <QApplication>
#include <QVariantAnimation>
#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>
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
        picture->installEventFilter(this);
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
    back_->installEventFilter(this);
    glide_ = new QVariantAnimation(this);
    glide_->setDuration(kGlideMilliseconds);
    glide_->setStartValue(0.0);
    glide_->setEndValue(1.0);
    glide_->setEasingCurve(QEasingCurve::OutCubic);
    connect(glide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) { glideTo(value.toDouble()); });
    connect(glide_, &QVariantAnimation::finished, this, &CardTable::finishGlide);
    setScale(1.0);
}

void CardTable::setScale(double scale) {
    finishGlide();
    scale_ = scale;
    for (auto it = cards_.cbegin(); it != cards_.cend(); ++it) {
        // The eight of diamonds is a pixel narrower than the other faces.
        it.value()->resize(it.key() == QLatin1String("B8") ? pxSize(1065, 1440, scale) : pxSize(1080, 1440, scale));
        place(it.value());
    }
    placeStock();
    updateOrigin();
    back_->setFrameWidth(std::max(1, static_cast<int>(scale)));
    // At the game's own size the window may be made smaller than the table, as
    // it always could; enlarged, the table keeps its size and scrolls instead.
    setMinimumSize(scale > 1.0 ? tableSize() : QSize(0, 0));
    update();
}

QSize CardTable::tableSize(double scale) { return pxSize(kTableWidth, kTableHeight, scale); }

QPoint CardTable::pixelsOf(PictureBox* picture) const {
    const QPoint at = twips_.value(picture);
    return origin_ + pxPoint(at.x(), at.y(), scale_);
}

void CardTable::place(PictureBox* picture) { picture->move(pixelsOf(picture)); }

void CardTable::placeStock() { back_->setGeometry(pxRect(kStockLeft, kStockTop, 1110, 1470, scale_).translated(origin_)); }

void CardTable::setCentred(bool centred) {
    centred_ = centred;
    updateOrigin();
}

void CardTable::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateOrigin();
}

void CardTable::updateOrigin() {
    const QSize room = size() - tableSize();
    const QPoint origin = centred_ ? QPoint(std::max(0, room.width() / 2), std::max(0, room.height() / 2)) : QPoint();
    if (origin == origin_) return;
    finishGlide();
    origin_ = origin;
    for (PictureBox* picture : std::as_const(cards_)) place(picture);
    placeStock();
    update();
}

void CardTable::setSmoothMoves(bool on) {
    finishGlide();
    smooth_ = on;
}

void CardTable::startGlide() {
    if (glides_.isEmpty() || glide_->state() == QAbstractAnimation::Running) return;
    glide_->start();
}

void CardTable::glideTo(double progress) {
    for (auto it = glides_.cbegin(); it != glides_.cend(); ++it) {
        const QPoint to = pixelsOf(it.key());
        it.key()->move(it.value() + (to - it.value()) * progress);
    }
}

void CardTable::finishGlide() {
    glide_->stop();
    const QList<PictureBox*> moving = glides_.keys();
    glides_.clear();
    for (PictureBox* picture : moving) place(picture);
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
    PictureBox* picture = cards_.value(code);
    if (picture == nullptr) return;
    twips_.insert(picture, QPoint(left, top));
    // Into the stock a card jumps: the stock hides it at once anyway, and a
    // card dealt from there later glides out of it.
    if (!smooth_ || (left == kStockLeft && top == kStockTop)) {
        glides_.remove(picture);
        place(picture);
        return;
    }
    // The moves of one action glide together, from where each card is shown now.
    if (!glides_.contains(picture)) glides_.insert(picture, picture->pos());
    if (glide_->state() == QAbstractAnimation::Running) glide_->stop();
    QTimer::singleShot(0, this, &CardTable::startGlide);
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
    // The hand opens over a card that may be dragged.
    for (PictureBox* picture : std::as_const(cards_)) {
        const Target* target = targetOf(picture);
        picture->setCursor(target != nullptr && target->movable ? Qt::OpenHandCursor : Qt::PointingHandCursor);
    }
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
    finishGlide();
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

PictureBox* CardTable::pictureAt(QPoint point) const { return qobject_cast<PictureBox*>(childAt(point)); }

bool CardTable::eventFilter(QObject* watched, QEvent* event) {
    auto* picture = qobject_cast<PictureBox*>(watched);
    const QEvent::Type type = event->type();
    if (picture == nullptr ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
        return QWidget::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress) endGlideForPress();
    if (dragEvent(picture, mouse)) return true;
    return type == QEvent::MouseButtonRelease && releaseAfterGlide(picture->mapTo(this, mouse->position().toPoint()));
}

void CardTable::endGlideForPress() {
    pressMovedCards_ = gliding();
    finishGlide();
}

bool CardTable::releaseAfterGlide(QPoint at) {
    if (!std::exchange(pressMovedCards_, false)) return false;
    // The press ended a glide, so cards moved under the pointer: the release
    // acts on the one that lies there now, never on one that was in flight.
    if (PictureBox* under = pictureAt(at)) under->click();
    return true;
}

void CardTable::mousePressEvent(QMouseEvent* event) {
    endGlideForPress();
    QWidget::mousePressEvent(event);
}

void CardTable::mouseReleaseEvent(QMouseEvent* event) {
    if (!releaseAfterGlide(event->position().toPoint())) QWidget::mouseReleaseEvent(event);
}

bool CardTable::dragEvent(PictureBox* picture, QMouseEvent* event) {
    if (event->button() != Qt::LeftButton && !(event->buttons() & Qt::LeftButton) && !dragging_) return false;
    const QPoint at = picture->mapTo(this, event->position().toPoint());
    const Target* target = targetOf(picture);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        pressed_ = !pressMovedCards_ && target != nullptr && target->movable ? picture : nullptr;
        pressedAt_ = at;
        dragging_ = false;
        return false;
    case QEvent::MouseMove:
        if (pressed_ != picture) return false;
        if (!dragging_ && (at - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return false;
        if (!dragging_) {
            dragging_ = true;
            picture->raise();
            back_->raise();
            picture->setCursor(Qt::ClosedHandCursor);
        }
        picture->move(pixelsOf(picture) + at - pressedAt_);
        return true;
    case QEvent::MouseButtonRelease: {
        if (pressed_ != picture || !std::exchange(dragging_, false)) {
            pressed_ = nullptr;
            return false;
        }
        pressed_ = nullptr;
        picture->setCursor(Qt::OpenHandCursor);
        // On the pile to its left: the move, as a click would make it; the
        // card goes on from where it was dropped.
        const Target* left = nullptr;
        for (const Target& other : std::as_const(targets_))
            if (!other.isStock() && other.slot == target->slot - 1) left = &other;
        const PictureBox* neighbour = left != nullptr ? pictureOf(*left) : nullptr;
        if (neighbour != nullptr && neighbour->geometry().contains(at)) emit cardClicked(target->code);
        // Anywhere else it goes back to its place, nothing done.
        if (picture->pos() != pixelsOf(picture)) {
            if (smooth_) {
                glides_.insert(picture, picture->pos());
                startGlide();
            } else {
                place(picture);
            }
        }
        return true;
    }
    default:
        return false;
    }
}

void CardTable::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.translate(origin_);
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
