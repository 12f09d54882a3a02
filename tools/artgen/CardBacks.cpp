// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardBacks.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace artgen {

namespace {

constexpr int kWidth = 72;
constexpr int kHeight = 96;

// White border, a coloured field inside it, a thin inner line.
void drawField(QPainter& p, const QColor& field, const QColor& line) {
    p.fillRect(0, 0, kWidth, kHeight, Qt::white);
    p.fillRect(4, 4, kWidth - 8, kHeight - 8, field);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    p.drawRect(6, 6, kWidth - 13, kHeight - 13);
}

void lattice(QPainter& p, const QColor& color, int step) {
    p.setPen(color);
    for (int d = -kHeight; d < kWidth + kHeight; d += step) {
        p.drawLine(d, 7, d + kHeight, 7 + kHeight);
        p.drawLine(d, 7 + kHeight, d + kHeight, 7);
    }
}

void clipInside(QPainter& p) { p.setClipRect(7, 7, kWidth - 14, kHeight - 14); }

// The built-in back: deep blue lattice with a golden rhomb in the middle.
void drawBuiltIn(QPainter& p) {
    drawField(p, QColor(20, 40, 120), QColor(230, 190, 70));
    clipInside(p);
    lattice(p, QColor(60, 90, 180), 8);
    QPolygon rhomb({QPoint(36, 30), QPoint(54, 48), QPoint(36, 66), QPoint(18, 48)});
    p.setPen(QColor(230, 190, 70));
    p.setBrush(QColor(20, 40, 120));
    p.drawPolygon(rhomb);
    QPolygon inner({QPoint(36, 38), QPoint(46, 48), QPoint(36, 58), QPoint(26, 48)});
    p.setBrush(QColor(230, 190, 70));
    p.drawPolygon(inner);
}

// 1: red lattice with a white diamond chain.
void drawRedLattice(QPainter& p) {
    drawField(p, QColor(170, 20, 30), Qt::white);
    clipInside(p);
    lattice(p, QColor(240, 120, 110), 12);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int y = 14; y < kHeight - 8; y += 12)
        p.drawPolygon(QPolygon({QPoint(36, y - 4), QPoint(40, y), QPoint(36, y + 4), QPoint(32, y)}));
}

// 2: night blue with golden stars.
void drawStars(QPainter& p) {
    drawField(p, QColor(16, 24, 70), QColor(200, 200, 230));
    clipInside(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 205, 80));
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 6; ++col) {
            const QPointF c(10 + col * 11 + (row % 2) * 5.5, 12 + row * 11);
            QPolygonF star;
            for (int i = 0; i < 10; ++i) {
                const double a = M_PI / 5 * i - M_PI / 2;
                const double r = i % 2 ? 1.6 : 3.8;
                star << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            }
            p.drawPolygon(star);
        }
}

// 3: green nested rhombi.
void drawRhombi(QPainter& p) {
    drawField(p, QColor(20, 110, 60), QColor(240, 240, 200));
    clipInside(p);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 9; ++i) {
        p.setPen(i % 2 ? QColor(240, 240, 200) : QColor(120, 200, 120));
        const int r = 6 + i * 6;
        p.drawPolygon(QPolygon({QPoint(36, 48 - r), QPoint(36 + r * 3 / 4, 48), QPoint(36, 48 + r), QPoint(36 - r * 3 / 4, 48)}));
    }
}

// 4: purple and gold checks.
void drawChecks(QPainter& p) {
    drawField(p, QColor(90, 30, 110), QColor(240, 210, 90));
    clipInside(p);
    for (int y = 7; y < kHeight; y += 8)
        for (int x = 7; x < kWidth; x += 8)
            if (((x + y) / 8) % 2) p.fillRect(x, y, 8, 8, QColor(200, 150, 60));
}

// 5: brown waves.
void drawWaves(QPainter& p) {
    drawField(p, QColor(120, 70, 30), QColor(250, 230, 190));
    clipInside(p);
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < 12; ++row) {
        p.setPen(row % 2 ? QColor(250, 230, 190) : QColor(200, 140, 80));
        QPolygon wave;
        for (int x = 6; x <= 66; ++x)
            wave << QPoint(x, 10 + row * 7 + int(std::lround(2.5 * std::sin((x + row * 3) * M_PI / 8))));
        p.drawPolyline(wave);
    }
}

// 6: teal with rings.
void drawRings(QPainter& p) {
    drawField(p, QColor(10, 110, 120), Qt::white);
    clipInside(p);
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 4; ++col) {
            const QPoint c(15 + col * 14, 15 + row * 14);
            p.setPen(QColor(180, 240, 240));
            p.drawEllipse(c, 6, 6);
            p.setPen(Qt::white);
            p.drawEllipse(c, 3, 3);
        }
}

QImage render(void (*draw)(QPainter&), int scale) {
    QImage image(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.scale(scale, scale);
    draw(p);
    return image;
}

}  // namespace

QImage builtInBack(int scale) { return render(drawBuiltIn, scale); }

QImage chooserBack(int choice) {
    static void (*const kDesigns[])(QPainter&) = {drawRedLattice, drawStars, drawRhombi,
                                                  drawChecks,     drawWaves, drawRings};
    return render(kDesigns[choice - 1], 1);
}

}  // namespace artgen
