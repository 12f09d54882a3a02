#include "PictureBox.h"

#include "Artwork.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace virsella::ui {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setFramed(bool framed) {
    framed_ = framed;
    update();
}

void PictureBox::setResource(const QString& path) {
    resource_ = path;
    normal_ = Artwork::scaledResource(path, 1.0);
    sharp_ = QPixmap();
    update();
}

void PictureBox::setPixmap(const QPixmap& pixmap) {
    resource_.clear();
    normal_ = pixmap;
    sharp_ = QPixmap();
    update();
}

void PictureBox::setMarked(bool marked) {
    marked_ = marked;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int inset = framed_ ? 1 : 0;
    if (framed_) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const bool dense = devicePixelRatioF() > 1.0;
    if (dense && sharp_.isNull() && !resource_.isEmpty()) sharp_ = Artwork::scaledResource(resource_, 2.0);
    const QPixmap& pixmap = dense && !sharp_.isNull() ? sharp_ : normal_;
    if (!pixmap.isNull()) painter.drawPixmap(inset, inset, pixmap);
    if (marked_) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(255, 200, 0), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace virsella::ui
