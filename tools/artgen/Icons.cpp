// SPDX-License-Identifier: GPL-3.0-or-later
#include "Icons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "Pips.h"

namespace artgen {

namespace {

// A heart seen at a turn: width factor 1 faces forward, 0 is edge-on; the sign
// says which side faces us, which moves the shine.
void drawHeart(QPainter& p, double size, double widthFactor, double side) {
    const double half = size / 2;
    p.save();
    p.translate(half, half + size * 0.03);
    const double w = std::max(std::abs(widthFactor), 0.12);
    p.scale(half * 0.92 * w, half * 0.92);
    QRadialGradient shade(QPointF(-0.35 * side, -0.4), 1.3);
    shade.setColorAt(0, QColor(255, 120, 120));
    shade.setColorAt(0.45, QColor(220, 20, 40));
    shade.setColorAt(1, QColor(120, 0, 16));
    p.setBrush(shade);
    p.setPen(QPen(QColor(90, 0, 10), 1.0 / (half * 0.92 * w) * 0.8));
    p.drawPath(suitPath(QLatin1Char('H')));
    p.restore();
}

}  // namespace

QImage heartIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawHeart(p, size, 1.0, 1.0);
    return image;
}

QImage heartFrame(int frame, int scale) {
    static const double kWidth[] = {1.0, 0.55, 0.0, 0.55};
    static const double kSide[] = {1.0, 1.0, 0.0, -1.0};
    const int size = 16 * scale;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawHeart(p, size, kWidth[frame], kSide[frame]);
    return image;
}

QImage aboutIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(1.5, 1.5, 29, 22), 7, 7);
    QPainterPath tail;
    tail.moveTo(7, 21);
    tail.lineTo(5, 30.5);
    tail.lineTo(15, 22);
    tail.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 80), 1.2));
    p.setBrush(Qt::white);
    p.drawPath(bubble.united(tail));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 60, 200));
    p.drawEllipse(QPointF(16, 6.8), 2.4, 2.4);
    p.drawRoundedRect(QRectF(13.8, 10.5, 4.4, 11), 1.2, 1.2);
    p.drawRect(QRectF(12, 10.5, 4, 2));
    p.drawRect(QRectF(12, 19.5, 8, 2));
    return image;
}

QImage beaconStrip(int scale) {
    QImage image(960 * scale, 45 * scale, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    for (int cell = 0; cell < 16; ++cell) {
        p.save();
        p.translate(cell * 60, 0);
        p.setClipRect(0, 0, 60, 45);
        // The light turns 24 degrees a cell, so cell 15 looks like cell 0 and
        // the cycle 1..15 runs on without a jump.
        const double angle = cell * 2 * M_PI / 15;
        const double facing = std::cos(angle);  // 1: the lamp faces us
        const double across = std::sin(angle);
        const QPointF lamp(30 + across * 9, 22);
        // Beams while the lamp faces us.
        if (facing > 0) {
            QRadialGradient glow(lamp, 26);
            glow.setColorAt(0, QColor(255, 240, 160, int(200 * facing)));
            glow.setColorAt(1, QColor(255, 240, 160, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            p.drawEllipse(lamp, 26, 16);
        }
        // Grey base.
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(QRectF(14, 33, 32, 8));
        p.setBrush(QColor(110, 110, 110));
        p.drawRect(QRectF(11, 39, 38, 4));
        // Red dome.
        QPainterPath dome;
        dome.moveTo(17, 33);
        dome.cubicTo(17, 12, 43, 12, 43, 33);
        dome.closeSubpath();
        QLinearGradient red(17, 0, 43, 0);
        red.setColorAt(0, QColor(150, 0, 0));
        red.setColorAt(0.5 + across * 0.35, QColor(255, 60, 40));
        red.setColorAt(1, QColor(150, 0, 0));
        p.setBrush(red);
        p.drawPath(dome);
        // The lamp inside, brighter when it faces us.
        const int level = int(120 + 135 * std::max(0.0, facing));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, level, level / 2));
        p.drawEllipse(lamp, 3.5 * (0.4 + 0.6 * std::abs(facing)), 5);
        p.restore();
    }
    return image;
}

}  // namespace artgen
