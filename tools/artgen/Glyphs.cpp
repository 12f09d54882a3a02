// SPDX-License-Identifier: GPL-3.0-or-later
#include "Glyphs.h"

#include <QTransform>

namespace artgen {

namespace {

QPainterPath six() {
    QPainterPath p;
    p.moveTo(4.3, 0.9);
    p.cubicTo(3.6, 0.1, 2.6, -0.1, 1.8, 0.3);
    p.cubicTo(0.4, 1.0, 0.0, 3.0, 0.0, 5.3);
    p.addEllipse(QRectF(0.0, 2.9, 5.0, 5.1));
    return p;
}

QPainterPath seven() {
    QPainterPath p;
    p.moveTo(0.0, 0.0);
    p.lineTo(5.0, 0.0);
    p.cubicTo(3.4, 2.2, 2.2, 4.8, 1.8, 8.0);
    return p;
}

QPainterPath eight() {
    QPainterPath p;
    p.addEllipse(QRectF(0.55, 0.0, 3.9, 3.6));
    p.addEllipse(QRectF(0.0, 3.6, 5.0, 4.4));
    return p;
}

QPainterPath ten() {
    QPainterPath p;
    p.moveTo(0.0, 1.6);
    p.lineTo(1.6, 0.0);
    p.lineTo(1.6, 8.0);
    p.addEllipse(QRectF(3.0, 0.0, 4.0, 8.0));
    return p;
}

QPainterPath ve() {  // В
    QPainterPath p;
    p.moveTo(0.0, 0.0);
    p.lineTo(0.0, 8.0);
    p.lineTo(3.0, 8.0);
    p.cubicTo(5.4, 8.0, 5.4, 3.7, 3.0, 3.7);
    p.lineTo(0.0, 3.7);
    p.moveTo(0.0, 0.0);
    p.lineTo(2.6, 0.0);
    p.cubicTo(4.7, 0.0, 4.7, 3.7, 2.6, 3.7);
    return p;
}

QPainterPath de() {  // Д
    QPainterPath p;
    p.moveTo(-0.2, 9.3);
    p.lineTo(-0.2, 8.0);
    p.lineTo(5.2, 8.0);
    p.lineTo(5.2, 9.3);
    p.moveTo(4.3, 8.0);
    p.lineTo(4.3, 0.0);
    p.lineTo(1.7, 0.0);
    p.cubicTo(1.7, 3.5, 1.3, 6.5, 0.5, 8.0);
    return p;
}

QPainterPath ka() {  // К
    QPainterPath p;
    p.moveTo(0.0, 0.0);
    p.lineTo(0.0, 8.0);
    p.moveTo(4.6, 0.0);
    p.lineTo(0.3, 4.1);
    p.moveTo(1.6, 3.0);
    p.lineTo(4.9, 8.0);
    return p;
}

QPainterPath te() {  // Т
    QPainterPath p;
    p.moveTo(0.0, 0.0);
    p.lineTo(5.0, 0.0);
    p.moveTo(2.5, 0.0);
    p.lineTo(2.5, 8.0);
    return p;
}

}  // namespace

QPainterPath indexGlyph(QChar rank) {
    switch (rank.toLatin1()) {
    case '6': return six();
    case '7': return seven();
    case '8': return eight();
    case '9': return QTransform().translate(5.0, 8.0).rotate(180).map(six());
    case '0': return ten();
    case 'J': return ve();
    case 'Q': return de();
    case 'K': return ka();
    case 'A': return te();
    default: return {};
    }
}

double indexGlyphWidth(QChar rank) { return rank == QLatin1Char('0') ? 7.0 : 5.0; }

}  // namespace artgen
