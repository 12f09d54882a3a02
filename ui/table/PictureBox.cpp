// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureBox.h"

#include "Artwork.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QTimer>

namespace virsella::ui {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setFramed(bool framed) {
    framed_ = framed;
    drawn_ = QPixmap();
    update();
}

void PictureBox::setFrameWidth(int width) {
    frameWidth_ = width;
    drawn_ = QPixmap();
    update();
}

void PictureBox::setResource(const QString& path) {
    // Read when first drawn or asked for: a hidden stock costs nothing at start.
    resource_ = path;
    source_ = QPixmap();
    drawn_ = QPixmap();
    update();
}

const QPixmap& PictureBox::pixmap() const {
    if (source_.isNull() && !resource_.isEmpty()) source_ = Artwork::load(resource_);
    return source_;
}

void PictureBox::setPixmap(const QPixmap& pixmap) {
    resource_.clear();
    source_ = pixmap;
    drawn_ = QPixmap();
    update();
}

void PictureBox::setMarked(bool marked) {
    if (marked_ == marked) return;
    marked_ = marked;
    update();
}

void PictureBox::setFocusMarked(bool marked) {
    if (focusMarked_ == marked) return;
    focusMarked_ = marked;
    update();
}

void PictureBox::setDropLit(bool lit) {
    if (dropLit_ == lit) return;
    dropLit_ = lit;
    update();
}

void PictureBox::cueRefusal() {
    if (refusalTimer_ == nullptr) {
        refusalTimer_ = new QTimer(this);
        refusalTimer_->setSingleShot(true);
        refusalTimer_->setInterval(kRefusalCueMilliseconds);
        connect(refusalTimer_, &QTimer::timeout, this, [this] {
            refusalCued_ = false;
            update();
        });
    }
    refusalCued_ = true;
    refusalTimer_->start();
    update();
}

QRect PictureBox::pictureRect() const {
    // A framed picture keeps its card size inside the frame.
    if (!framed_) return rect();
    const QSize card(width() - 2 * frameWidth_, height() - 2 * frameWidth_);
    return {QPoint(frameWidth_, frameWidth_), card};
}

void PictureBox::prepare(const QSize& devicePixels, qreal ratio) {
    QPixmap source = resource_.isEmpty() ? source_ : Artwork::masterFor(resource_, devicePixels);
    if (source.isNull() || devicePixels.isEmpty()) {
        drawn_ = QPixmap();
        return;
    }
    drawn_ = source.size() == devicePixels
                 ? source
                 : source.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    drawn_.setDevicePixelRatio(ratio);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (framed_) {
        painter.setPen(Qt::NoPen);
        // Black as on the card table, whatever the desktop's palette: the
        // table is a picture, not a themed widget.
        painter.setBrush(Qt::black);
        const QRegion frame = QRegion(rect()) - QRegion(rect().adjusted(frameWidth_, frameWidth_, -frameWidth_, -frameWidth_));
        for (const QRect& part : frame) painter.drawRect(part);
    }
    const QRect target = pictureRect();
    const qreal ratio = devicePixelRatioF();
    const QSize devicePixels = (QSizeF(target.size()) * ratio).toSize();
    if (drawn_.isNull() || drawn_.size() != devicePixels || drawn_.devicePixelRatio() != ratio) prepare(devicePixels, ratio);
    if (!drawn_.isNull()) painter.drawPixmap(target.topLeft(), drawn_);
    if (dropLit_) {
        const int unit = std::max(1, width() / 72);
        painter.fillRect(rect(), QColor(0, 0, 0, 110));
        painter.setPen(Qt::NoPen);
        const QRegion outer = QRegion(rect()) - QRegion(rect().adjusted(unit, unit, -unit, -unit));
        const QRegion band = QRegion(rect().adjusted(unit, unit, -unit, -unit)) -
                             QRegion(rect().adjusted(5 * unit, 5 * unit, -5 * unit, -5 * unit));
        for (const QRect& part : outer) painter.fillRect(part, Qt::black);
        for (const QRect& part : band) painter.fillRect(part, Qt::white);
    }
    if (refusalCued_) {
        // Dashes of black on white: plain on every face, to every eye.
        const qreal band = 4.0 * std::max(1, width() / 72);
        const QRectF inside = QRectF(rect()).adjusted(band / 2, band / 2, -band / 2, -band / 2);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, band));
        painter.drawRect(inside);
        painter.setPen(QPen(Qt::black, band, Qt::DashLine));
        painter.drawRect(inside);
    }
    if (marked_) {
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal pen = 3.0 * width() / 72.0;
        painter.setPen(QPen(QColor(255, 200, 0), pen));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2), 5, 5);
    }
    if (focusMarked_) {
        // A blue band between a black and a white line: plain on the white card
        // and on the green table alike, and unlike the hint's yellow.
        const int unit = std::max(1, width() / 72);
        const QRect outer = rect();
        painter.setRenderHint(QPainter::Antialiasing, false);
        const auto band = [&](int inset, int thickness, const QColor& color) {
            const QRect r = outer.adjusted(inset, inset, -inset, -inset);
            painter.fillRect(QRect(r.left(), r.top(), r.width(), thickness), color);
            painter.fillRect(QRect(r.left(), r.bottom() - thickness + 1, r.width(), thickness), color);
            painter.fillRect(QRect(r.left(), r.top(), thickness, r.height()), color);
            painter.fillRect(QRect(r.right() - thickness + 1, r.top(), thickness, r.height()), color);
        };
        band(0, unit, Qt::black);
        band(unit, 3 * unit, QColor(30, 110, 255));
        band(4 * unit, unit, Qt::white);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event) { event->accept(); }

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace virsella::ui
