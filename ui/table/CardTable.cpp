// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardTable.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "Artwork.h"
#include "CardDrag.h"
#include "CardGlide.h"
#include "Cards.h"
#include "KeyboardMark.h"
#include "PictureBox.h"
#include "TableAccessible.h"
#include "Twips.h"

namespace virsella::ui {

namespace {

CardDrag::Press pressKind(QEvent::Type type) {
    return type == QEvent::MouseButtonDblClick ? CardDrag::Press::SecondOfDouble : CardDrag::Press::Single;
}

const QColor kTableGreen(0, 128, 0);

// The four lines just beyond the table at its load size; they show only when the
// window is enlarged.
struct Line {
    QColor color;
    int x1, y1, x2, y2;
};
const Line kLines[] = {
    {Qt::black, 9585, 0, 9585, 10800},          // right of the table, black
    {QColor(0, 255, 0), 9600, 0, 9600, 10800},  // beside it, light green
    {Qt::black, 0, 6480, 15360, 6480},          // below the table, black
    {QColor(0, 192, 0), 0, 6500, 15240, 6500},  // under it, green
};

constexpr int kTableWidth = 9585;
constexpr int kTableHeight = 6435;
// The stock picture: a card back in a frame of a pixel. It lies right and
// below of every card, in every layout.
constexpr int kStockWidth = 1110;
constexpr int kStockHeight = 1470;

QString codeOf(int cardNumber) { return QString::fromStdString(codeOfCard(cardNumber)); }

}  // namespace

CardTable::CardTable(QWidget* parent) : QWidget(parent) {
    TableAccessible::install();
    setObjectName(QStringLiteral("Table"));
    setAccessibleName(QStringLiteral("Стол"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette green = palette();
    green.setColor(QPalette::Window, kTableGreen);
    setPalette(green);

    glide_ = new CardGlide([this](PictureBox* picture) { return homeOf(picture); }, this);
    drag_ = std::make_unique<CardDrag>(*this, *glide_);
    keyboard_ = std::make_unique<KeyboardMark>(*this);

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
    setScale(1.0);
}

CardTable::~CardTable() { drag_->cancel(); }

void CardTable::setScale(double scale) {
    settle();
    scale_ = scale;
    for (auto it = cards_.cbegin(); it != cards_.cend(); ++it) {
        // The eight of diamonds is a pixel narrower than the other faces.
        it.value()->resize(it.key() == QLatin1String("B8") ? pxSize(1065, 1440, scale) : pxSize(1080, 1440, scale));
        place(it.value());
    }
    placeStock();
    updateOrigin();
    back_->setFrameWidth(std::max(1, static_cast<int>(scale)));
    // A window smaller than what the cards need scrolls, at every scale. A
    // window a pixel short of the whole table (a fractional screen scale
    // rounds so) cuts off only green.
    setMinimumSize(reachSize(scale));
    update();
}

QSize CardTable::tableSize(double scale) { return pxSize(kTableWidth, kTableHeight, scale); }

QSize CardTable::reachSize(double scale) { return pxSize(kStockLeft + kStockWidth, kStockTop + kStockHeight, scale); }

QPoint CardTable::homeOf(PictureBox* picture) const {
    const QPoint at = twips_.value(picture);
    return origin_ + pxPoint(at.x(), at.y(), scale_);
}

void CardTable::place(PictureBox* picture) { picture->move(homeOf(picture)); }

void CardTable::placeStock() {
    back_->setGeometry(pxRect(kStockLeft, kStockTop, kStockWidth, kStockHeight, scale_).translated(origin_));
}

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
    settle();
    origin_ = origin;
    for (PictureBox* picture : std::as_const(cards_)) place(picture);
    placeStock();
    update();
}

void CardTable::setSmoothMoves(bool on) {
    settle();
    glide_->setEnabled(on);
}

bool CardTable::smoothMoves() const { return glide_->enabled(); }
bool CardTable::gliding() const { return glide_->running(); }
void CardTable::finishGlide() { glide_->finish(); }

void CardTable::settle() {
    drag_->cancel();
    glide_->finish();
}

bool CardTable::dragging() const { return drag_->dragging(); }
PictureBox* CardTable::dropLit() const { return drag_->lit(); }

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
    if (left == kStockLeft && top == kStockTop)
        glide_->jumpHome(picture);
    else
        glide_->sendHome(picture);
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

void CardTable::cueRefusal(const QString& code) {
    if (PictureBox* picture = cards_.value(code)) picture->cueRefusal();
}

void CardTable::markCard(const QString& code) {
    clearMarks();
    if (PictureBox* picture = cards_.value(code)) picture->setMarked(true);
}

void CardTable::markStock() {
    clearMarks();
    back_->setMarked(true);
}

void CardTable::clearMarks() {
    for (PictureBox* picture : std::as_const(cards_)) picture->setMarked(false);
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
    keyboard_->setTargets(targets, newDeal);
    // The hand opens over a card that may be dragged.
    for (PictureBox* picture : std::as_const(cards_)) {
        const Target* target = targetOf(picture);
        picture->setCursor(target != nullptr && target->movable ? Qt::OpenHandCursor : Qt::PointingHandCursor);
    }
}

const QList<CardTable::Target>& CardTable::targets() const { return keyboard_->targets(); }
const CardTable::Target* CardTable::targetOf(const PictureBox* picture) const { return keyboard_->targetOf(picture); }
PictureBox* CardTable::keyboardMarked() const { return keyboard_->marked(); }
bool CardTable::keyboardUsed() const { return keyboard_->keyboardUsed(); }
QString CardTable::lastName(const PictureBox* picture) const { return keyboard_->lastName(picture); }
void CardTable::setAccessibilityReport(AccessibilityReport report) { keyboard_->setReport(std::move(report)); }
void CardTable::setSpeak(Speak speak) { keyboard_->setSpeak(std::move(speak)); }

QList<PictureBox*> CardTable::offered() const {
    QList<PictureBox*> pictures;
    for (const Target& target : targets()) pictures << pictureOf(target);
    return pictures;
}

void CardTable::keyPressEvent(QKeyEvent* event) {
    // A key never acts on a card in flight or in the hand.
    settle();
    if (!keyboard_->key(*event)) QWidget::keyPressEvent(event);
}

void CardTable::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Back from a box, a menu or another window: Qt tells a screen reader that
    // the table has the focus, and just after that the marked picture is
    // told, so the reader speaks the card rather than the table.
    QTimer::singleShot(0, this, [this] {
        keyboard_->reportFocus();
        emit focusSettled();
    });
}

void CardTable::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // A drag does not outlive the keyboard going elsewhere (a box, a menu, another window).
    drag_->cancel();
    emit focusLost();
}

PictureBox* CardTable::pictureAt(QPoint point) const { return qobject_cast<PictureBox*>(childAt(point)); }

bool CardTable::eventFilter(QObject* watched, QEvent* event) {
    auto* picture = qobject_cast<PictureBox*>(watched);
    if (picture == nullptr) return QWidget::eventFilter(watched, event);
    const auto at = [&] { return picture->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint()); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The picture takes the press too, so it does not pass on to the table.
        drag_->press(at(), static_cast<QMouseEvent*>(event)->button(), pressKind(event->type()));
        return false;
    case QEvent::MouseMove: return drag_->move(at(), static_cast<QMouseEvent*>(event)->buttons());
    case QEvent::MouseButtonRelease:
        // The release is the drag's to judge, never the picture's own click.
        drag_->release(at(), static_cast<QMouseEvent*>(event)->button());
        return true;
    default: return QWidget::eventFilter(watched, event);
    }
}

void CardTable::mousePressEvent(QMouseEvent* event) { drag_->press(event->position().toPoint(), event->button()); }
void CardTable::mouseDoubleClickEvent(QMouseEvent* event) {
    drag_->press(event->position().toPoint(), event->button(), CardDrag::Press::SecondOfDouble);
}
void CardTable::mouseMoveEvent(QMouseEvent* event) { drag_->move(event->position().toPoint(), event->buttons()); }
void CardTable::mouseReleaseEvent(QMouseEvent* event) { drag_->release(event->position().toPoint(), event->button()); }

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
