#include "PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace virsella::ui {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setFramed(bool framed) {
    framed_ = framed;
    update();
}

void PictureBox::setPixmaps(const QPixmap& normal, const QPixmap& sharp) {
    normal_ = normal;
    sharp_ = sharp;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int inset = framed_ ? 1 : 0;
    if (framed_) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QPixmap& pixmap = devicePixelRatioF() > 1.0 && !sharp_.isNull() ? sharp_ : normal_;
    if (!pixmap.isNull()) painter.drawPixmap(inset, inset, pixmap);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace virsella::ui
