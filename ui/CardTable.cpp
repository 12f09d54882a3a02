#include "CardTable.h"

#include <QPainter>

#include "Artwork.h"
#include "Cards.h"
#include "PictureBox.h"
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

QString codeOf(int cardNumber) { return QString::fromStdString(codeOfCard(cardNumber)); }

}  // namespace

CardTable::CardTable(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette green = palette();
    green.setColor(QPalette::Window, kTableGreen);
    setPalette(green);

    for (int n = 1; n <= kCardCount; ++n) {
        const QString code = codeOf(n);
        auto* picture = new PictureBox(this);
        picture->setObjectName(QString(code.at(0)) + QLatin1Char('_') + code.at(1));
        picture->setCursor(Qt::PointingHandCursor);
        // The eight of diamonds is a pixel narrower than the other faces.
        picture->resize(code == QLatin1String("B8") ? pxSize(1065, 1440) : pxSize(1080, 1440));
        connect(picture, &PictureBox::clicked, this, [this, code] { emit cardClicked(code); });
        cards_.insert(code, picture);
    }
    loadFaces();
    layOutOpening();

    back_ = new PictureBox(this);
    back_->setObjectName(QStringLiteral("Back"));
    back_->setFramed(true);
    back_->setGeometry(pxRect(kStockLeft, kStockTop, 1110, 1470));
    back_->setResource(Artwork::builtInBack());
    back_->setCursor(Qt::PointingHandCursor);
    back_->hide();
    connect(back_, &PictureBox::clicked, this, &CardTable::stockClicked);
}

void CardTable::loadFaces() {
    for (auto it = cards_.cbegin(); it != cards_.cend(); ++it)
        it.value()->setResource(Artwork::cardFace(it.key()));
}

void CardTable::layOutOpening() {
    // One row per suit, ranks from six to ace 720 twips apart; later ranks lie above.
    for (int n = 1; n <= kCardCount; ++n) {
        const int suit = (n - 1) / 9;
        const int rank = (n - 1) % 9;
        PictureBox* picture = cards_.value(codeOf(n));
        picture->move(pxPoint(720 * (rank + 1), 120 + 1560 * suit));
        picture->raise();
    }
}

void CardTable::moveCard(const QString& code, int left, int top) {
    if (PictureBox* picture = cards_.value(code)) picture->move(pxPoint(left, top));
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

void CardTable::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const Line& line : kLines) {
        painter.setPen(line.color);
        painter.drawLine(px(line.x1), px(line.y1), px(line.x2), px(line.y2));
    }
}

}  // namespace virsella::ui
