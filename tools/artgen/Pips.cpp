// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pips.h"

#include <QTransform>

namespace artgen {

namespace {

QPainterPath heart() {
    QPainterPath p;
    p.moveTo(0.0, 0.95);
    p.cubicTo(-0.3, 0.62, -1.0, 0.18, -1.0, -0.38);
    p.cubicTo(-1.0, -0.9, -0.32, -1.1, 0.0, -0.55);
    p.cubicTo(0.32, -1.1, 1.0, -0.9, 1.0, -0.38);
    p.cubicTo(1.0, 0.18, 0.3, 0.62, 0.0, 0.95);
    p.closeSubpath();
    return p;
}

QPainterPath diamond() {
    QPainterPath p;
    p.moveTo(0.0, -1.0);
    p.quadTo(0.28, -0.4, 0.78, 0.0);
    p.quadTo(0.28, 0.4, 0.0, 1.0);
    p.quadTo(-0.28, 0.4, -0.78, 0.0);
    p.quadTo(-0.28, -0.4, 0.0, -1.0);
    p.closeSubpath();
    return p;
}

QPainterPath stem() {
    QPainterPath p;
    p.moveTo(-0.1, 0.2);
    p.quadTo(-0.1, 0.8, -0.45, 1.0);
    p.lineTo(0.45, 1.0);
    p.quadTo(0.1, 0.8, 0.1, 0.2);
    p.closeSubpath();
    return p;
}

QPainterPath spade() {
    QPainterPath body = QTransform().translate(0.0, -0.12).scale(1.0, -0.88).map(heart());
    QPainterPath p = body.united(stem());
    return p;
}

QPainterPath club() {
    QPainterPath p;
    p.addEllipse(QPointF(0.0, -0.5), 0.44, 0.44);
    p.addEllipse(QPointF(-0.52, 0.12), 0.44, 0.44);
    p.addEllipse(QPointF(0.52, 0.12), 0.44, 0.44);
    p.addRect(QRectF(-0.2, -0.3, 0.4, 0.5));
    p.setFillRule(Qt::WindingFill);
    return p.simplified().united(stem());
}

}  // namespace

QPainterPath suitPath(QChar suit) {
    switch (suit.toLatin1()) {
    case 'B': return diamond();
    case 'H': return heart();
    case 'T': return club();
    default: return spade();
    }
}

bool isRedSuit(QChar suit) { return suit == QLatin1Char('B') || suit == QLatin1Char('H'); }

QColor suitColor(QChar suit, Palette palette) {
    if (palette == Palette::FourColour && suit == QLatin1Char('B')) return QColor(16, 72, 200);
    if (palette == Palette::FourColour && suit == QLatin1Char('T')) return QColor(0, 130, 40);
    return isRedSuit(suit) ? QColor(200, 16, 32) : QColor(20, 20, 28);
}

}  // namespace artgen
