// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardFaces.h"

#include <QPainter>
#include <QPainterPath>
#include <QVector>
#include <algorithm>
#include <cmath>

#include "Glyphs.h"
#include "Pips.h"

namespace artgen {

namespace {

constexpr double kCardHeight = 96;

struct Pip {
    double x, y;  // centre, in card pixels
};

// Centres for the pip cards; pips below the middle are drawn upside down.
QVector<Pip> pipLayout(QChar rank, double width) {
    const double l = width / 2 - 14, c = width / 2, r = width / 2 + 14;
    const double top = 20, bottom = 76, mid = 48;
    const double q1 = top + (bottom - top) / 3, q2 = top + 2 * (bottom - top) / 3;
    switch (rank.toLatin1()) {
    case '6': return {{l, top}, {r, top}, {l, mid}, {r, mid}, {l, bottom}, {r, bottom}};
    case '7': return {{l, top}, {r, top}, {c, 34}, {l, mid}, {r, mid}, {l, bottom}, {r, bottom}};
    case '8': return {{l, top}, {r, top}, {c, 34}, {l, mid}, {r, mid}, {c, 62}, {l, bottom}, {r, bottom}};
    case '9': return {{l, top}, {r, top}, {l, q1}, {r, q1}, {c, mid}, {l, q2}, {r, q2}, {l, bottom}, {r, bottom}};
    case '0':
        return {{l, top}, {r, top}, {c, 29}, {l, q1}, {r, q1}, {l, q2}, {r, q2}, {c, 67}, {l, bottom}, {r, bottom}};
    default: return {};
    }
}

// The palette of the face being drawn: the classic two colours or four.
Palette ink = Palette::Classic;

void drawPip(QPainter& p, QChar suit, QPointF centre, double size, bool upsideDown) {
    p.save();
    p.translate(centre);
    if (upsideDown) p.rotate(180);
    p.scale(size / 2, size / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(suitColor(suit, ink));
    p.drawPath(suitPath(suit));
    p.restore();
}

void drawIndex(QPainter& p, QChar suit, QChar rank) {
    const double glyphScale = 1.3;
    const double w = indexGlyphWidth(rank) * glyphScale;
    const double left = 7.5 - w / 2;
    p.save();
    p.translate(left, 4.5);
    p.scale(glyphScale, glyphScale);
    QPen pen(suitColor(suit, ink), 1.25, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(indexGlyph(rank));
    p.restore();
    drawPip(p, suit, QPointF(7.5, 22.5), 8, false);
}

void drawFrame(QPainter& p, double width) {
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0.5, 0.5, width - 1, kCardHeight - 1), 5, 5);
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(QColor(253, 252, 247));
    p.drawPath(outline);
}

void drawAce(QPainter& p, QChar suit, double width) {
    const QPointF centre(width / 2, 48);
    // A garland ring behind the big pip.
    p.setPen(QPen(QColor(190, 150, 60), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 22, 22);
    p.setPen(QPen(QColor(190, 150, 60), 0.8, Qt::DotLine));
    p.drawEllipse(centre, 25, 25);
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(centre);
        p.rotate(45 * i);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 150, 60));
        p.drawEllipse(QPointF(0, -22), 1.6, 1.6);
        p.restore();
    }
    drawPip(p, suit, centre, 30, false);
    // A light inner outline makes the pip look engraved.
    p.save();
    p.translate(centre);
    p.scale(10, 10);
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.09));
    p.setBrush(Qt::NoBrush);
    p.drawPath(suitPath(suit));
    p.restore();
}

// What a court figure holds, beside its right shoulder.
enum class Emblem { Sword, Axe, Sceptre, Orb, Rose, Fan, Mirror, Book, Horn, Torch, Halberd, Bow };

// Each of the twelve figures dressed its own way.
struct Costume {
    QColor robe;
    QColor trim;
    QColor hair;
    Emblem emblem;
};

Costume costumeOf(QChar suit, QChar rank) {
    const QColor gold(222, 178, 52), silver(205, 205, 215);
    const QColor blond(214, 170, 80), brown(110, 70, 35), black(40, 32, 30), auburn(160, 70, 30), grey(150, 150, 150);
    const int row = QStringLiteral("BHTP").indexOf(suit);
    const int column = QStringLiteral("JQK").indexOf(rank);
    static const Costume kCostumes[4][3] = {
        // jack, queen, king of diamonds
        {{QColor(220, 165, 40), QColor(190, 40, 40), auburn, Emblem::Horn},
         {QColor(20, 130, 140), gold, blond, Emblem::Fan},
         {QColor(205, 110, 30), gold, grey, Emblem::Axe}},
        // of hearts
        {{QColor(60, 130, 60), QColor(200, 40, 50), brown, Emblem::Torch},
         {QColor(215, 90, 130), gold, auburn, Emblem::Rose},
         {QColor(160, 20, 40), gold, brown, Emblem::Sword}},
        // of clubs
        {{QColor(130, 80, 40), gold, black, Emblem::Halberd},
         {QColor(120, 80, 170), gold, black, Emblem::Mirror},
         {QColor(40, 100, 60), gold, blond, Emblem::Sceptre}},
        // of spades
        {{QColor(75, 75, 90), silver, blond, Emblem::Bow},
         {QColor(30, 50, 120), silver, brown, Emblem::Book},
         {QColor(85, 40, 125), silver, black, Emblem::Orb}},
    };
    return kCostumes[std::max(row, 0)][std::max(column, 0)];
}

// The emblem in the hand at (x, y), reaching up by about `reach`.
void drawEmblem(QPainter& p, Emblem emblem, const Costume& costume, double x, double y, double reach) {
    const QPen outline(Qt::black, 0.6);
    const QColor steel(200, 205, 215), wood(120, 80, 40);
    p.save();
    p.setPen(outline);
    switch (emblem) {
    case Emblem::Sword:
        p.setBrush(steel);
        p.drawRect(QRectF(x - 0.9, y - reach, 1.8, reach - 3));
        p.setBrush(costume.trim);
        p.drawRect(QRectF(x - 3.5, y - 4, 7, 1.6));
        p.drawEllipse(QPointF(x, y), 1.3, 1.3);
        break;
    case Emblem::Axe: {
        p.setBrush(wood);
        p.drawRect(QRectF(x - 0.7, y - reach, 1.4, reach));
        QPainterPath head;
        head.moveTo(x + 0.7, y - reach + 1);
        head.quadTo(x + 7, y - reach + 3, x + 6, y - reach + 9);
        head.lineTo(x + 0.7, y - reach + 6);
        head.closeSubpath();
        p.setBrush(steel);
        p.drawPath(head);
        break;
    }
    case Emblem::Sceptre:
        p.setBrush(costume.trim);
        p.drawRect(QRectF(x - 0.8, y - reach + 4, 1.6, reach - 4));
        p.drawEllipse(QPointF(x, y - reach + 2.5), 2.6, 2.6);
        p.drawLine(QPointF(x, y - reach - 2), QPointF(x, y - reach));
        break;
    case Emblem::Orb:
        p.setBrush(costume.trim);
        p.drawEllipse(QPointF(x, y - 5), 4, 4);
        p.drawLine(QPointF(x, y - 9), QPointF(x, y - 13));
        p.drawLine(QPointF(x - 1.8, y - 11.5), QPointF(x + 1.8, y - 11.5));
        p.setPen(QPen(costume.robe, 0.6));
        p.drawLine(QPointF(x - 4, y - 5), QPointF(x + 4, y - 5));
        break;
    case Emblem::Rose:
        p.setPen(QPen(QColor(40, 120, 40), 1.0));
        p.drawLine(QPointF(x, y), QPointF(x, y - reach + 4));
        p.setPen(outline);
        p.setBrush(QColor(40, 140, 40));
        p.drawEllipse(QPointF(x + 1.8, y - reach / 2), 1.8, 1);
        p.setBrush(QColor(210, 30, 60));
        p.drawEllipse(QPointF(x, y - reach + 3), 3, 3);
        p.setBrush(QColor(240, 90, 110));
        p.drawEllipse(QPointF(x, y - reach + 3), 1.3, 1.3);
        break;
    case Emblem::Fan: {
        QPainterPath fan;
        fan.moveTo(x, y);
        fan.arcTo(QRectF(x - 7, y - 7, 14, 14), 30, 120);
        fan.closeSubpath();
        p.setBrush(costume.trim);
        p.drawPath(fan);
        for (int i = 0; i <= 4; ++i) {
            const double angle = (30 + 30.0 * i) * M_PI / 180;
            p.drawLine(QPointF(x, y), QPointF(x + 7 * std::cos(angle), y - 7 * std::sin(angle)));
        }
        break;
    }
    case Emblem::Mirror:
        p.setBrush(costume.trim);
        p.drawRect(QRectF(x - 0.8, y - 6, 1.6, 6));
        p.drawEllipse(QPointF(x, y - 10), 3.2, 4.2);
        p.setBrush(QColor(200, 225, 240));
        p.drawEllipse(QPointF(x, y - 10), 2.1, 3.1);
        break;
    case Emblem::Book:
        p.setBrush(costume.robe.darker(150));
        p.drawRect(QRectF(x - 3.5, y - 9, 7, 9));
        p.setPen(QPen(costume.trim, 0.8));
        p.drawLine(QPointF(x - 3.5, y - 4.5), QPointF(x + 3.5, y - 4.5));
        p.drawLine(QPointF(x, y - 9), QPointF(x, y));
        break;
    case Emblem::Horn: {
        QPainterPath horn;
        horn.moveTo(x + 1, y - 2);
        horn.quadTo(x - 6, y - 4, x - 3, y - 13);
        horn.lineTo(x - 7, y - 14);
        horn.quadTo(x - 10, y - 1, x + 1, y);
        horn.closeSubpath();
        p.setBrush(QColor(214, 172, 64));  // brass
        p.drawPath(horn);
        break;
    }
    case Emblem::Torch: {
        p.setBrush(wood);
        p.drawRect(QRectF(x - 0.9, y - reach + 6, 1.8, reach - 6));
        QPainterPath flame;
        flame.moveTo(x, y - reach);
        flame.quadTo(x + 4, y - reach + 5, x, y - reach + 7);
        flame.quadTo(x - 4, y - reach + 5, x, y - reach);
        p.setBrush(QColor(245, 150, 30));
        p.drawPath(flame);
        break;
    }
    case Emblem::Halberd: {
        p.setBrush(wood);
        p.drawRect(QRectF(x - 0.6, y - reach - 2, 1.2, reach + 2));
        QPainterPath blade;
        blade.moveTo(x + 0.6, y - reach + 1);
        blade.quadTo(x + 5, y - reach + 2, x + 4.5, y - reach + 6);
        blade.lineTo(x + 0.6, y - reach + 5);
        blade.closeSubpath();
        blade.moveTo(x - 0.6, y - reach + 2.5);
        blade.lineTo(x - 3.5, y - reach + 3.5);
        blade.lineTo(x - 0.6, y - reach + 4.5);
        blade.closeSubpath();
        p.setBrush(steel);
        p.drawPath(blade);
        break;
    }
    case Emblem::Bow: {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(wood, 1.2));
        QPainterPath bow;
        bow.moveTo(x, y);
        bow.quadTo(x + 6, y - reach / 2, x, y - reach);
        p.drawPath(bow);
        p.setPen(QPen(QColor(230, 230, 230), 0.4));
        p.drawLine(QPointF(x, y), QPointF(x, y - reach));
        break;
    }
    }
    p.restore();
}

// One half of a double-headed court figure, drawn in the box 0..w x 0..h (h is half the frame).
void drawCourtHalf(QPainter& p, QChar suit, QChar rank, double w, double h) {
    const Costume costume = costumeOf(suit, rank);
    const QColor& robe = costume.robe;
    const QColor& trim = costume.trim;
    const QColor skin(246, 214, 180);
    const QColor& hair = costume.hair;
    const double cx = w / 2 - 3;

    // The shoulders and robe, the emblem held beside the right shoulder.
    QPainterPath shoulders;
    shoulders.moveTo(2, h);
    shoulders.cubicTo(2, h - 12, 8, h - 16, cx, h - 16);
    shoulders.cubicTo(cx + 13, h - 16, cx + 16, h - 12, cx + 16, h);
    shoulders.closeSubpath();
    p.setPen(QPen(Qt::black, 0.7));
    p.setBrush(robe);
    p.drawPath(shoulders);
    // A collar band and the suit on the robe.
    p.setBrush(trim);
    p.drawRect(QRectF(cx - 3.5, h - 16, 7, h > 30 ? 16 : 14));
    drawPip(p, suit, QPointF(cx - 9, h - 6), 6, false);
    drawPip(p, suit, QPointF(cx + 9, h - 6), 6, false);
    drawEmblem(p, costume.emblem, costume, cx + 19, h - 4, 28);
    p.setPen(QPen(Qt::black, 0.7));

    // Long hair behind the face for the queen.
    if (rank == QLatin1Char('Q')) {
        p.setBrush(hair);
        p.drawRoundedRect(QRectF(cx - 9, h - 31, 18, 19), 6, 6);
    }
    // Face.
    p.setBrush(skin);
    p.drawEllipse(QPointF(cx, h - 22), 6.5, 7.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(cx - 2.4, h - 23), 0.8, 0.8);
    p.drawEllipse(QPointF(cx + 2.4, h - 23), 0.8, 0.8);
    p.setBrush(QColor(200, 80, 80));
    p.drawEllipse(QPointF(cx, h - 18.6), 1.4, 0.7);

    p.setPen(QPen(Qt::black, 0.7));
    switch (rank.toLatin1()) {
    case 'K': {
        // Beard and a crown with three points.
        QPainterPath beard;
        beard.moveTo(cx - 6, h - 21);
        beard.quadTo(cx, h - 8, cx + 6, h - 21);
        beard.quadTo(cx, h - 16, cx - 6, h - 21);
        p.setBrush(hair);
        p.drawPath(beard);
        QPainterPath crown;
        crown.moveTo(cx - 7.5, h - 28);
        crown.lineTo(cx - 8, h - 37);
        crown.lineTo(cx - 4, h - 32);
        crown.lineTo(cx, h - 39);
        crown.lineTo(cx + 4, h - 32);
        crown.lineTo(cx + 8, h - 37);
        crown.lineTo(cx + 7.5, h - 28);
        crown.closeSubpath();
        p.setBrush(trim);
        p.drawPath(crown);
        p.setBrush(robe);
        p.drawEllipse(QPointF(cx, h - 31), 1.2, 1.2);
        break;
    }
    case 'Q': {
        // A rounded crown with pearls.
        QPainterPath crown;
        crown.moveTo(cx - 7, h - 28);
        crown.quadTo(cx - 8, h - 35, cx - 4, h - 34);
        crown.quadTo(cx, h - 39, cx + 4, h - 34);
        crown.quadTo(cx + 8, h - 35, cx + 7, h - 28);
        crown.closeSubpath();
        p.setBrush(trim);
        p.drawPath(crown);
        p.setBrush(Qt::white);
        for (double dx : {-4.0, 0.0, 4.0}) p.drawEllipse(QPointF(cx + dx, h - 31.5 - (dx == 0 ? 2 : 0)), 1.1, 1.1);
        break;
    }
    default: {
        // The jack: hair under a flat cap with a feather.
        p.setBrush(hair);
        p.drawRect(QRectF(cx - 6.5, h - 27, 2.5, 6));
        p.drawRect(QRectF(cx + 4, h - 27, 2.5, 6));
        QPainterPath cap;
        cap.moveTo(cx - 8.5, h - 27);
        cap.quadTo(cx - 6, h - 34, cx + 2, h - 33);
        cap.quadTo(cx + 8, h - 32, cx + 8.5, h - 27);
        cap.closeSubpath();
        p.setBrush(robe.darker(130));
        p.drawPath(cap);
        QPainterPath feather;
        feather.moveTo(cx + 3, h - 32);
        feather.quadTo(cx + 12, h - 40, cx + 14, h - 34);
        feather.quadTo(cx + 9, h - 35, cx + 5, h - 31);
        p.setBrush(trim);
        p.drawPath(feather);
        break;
    }
    }
}

void drawCourt(QPainter& p, QChar suit, QChar rank, double width) {
    const QRectF frame(13, 10, width - 26, kCardHeight - 20);
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    p.setBrush(QColor(250, 244, 222));
    p.drawRect(frame);
    const double half = frame.height() / 2;
    p.save();
    p.setClipRect(frame);
    p.translate(frame.left(), frame.top());
    drawCourtHalf(p, suit, rank, frame.width(), half);
    p.restore();
    p.save();
    p.setClipRect(frame);
    p.translate(frame.right(), frame.bottom());
    p.rotate(180);
    drawCourtHalf(p, suit, rank, frame.width(), half);
    p.restore();
    p.setPen(QPen(QColor(90, 90, 90), 0.6));
    p.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
}

}  // namespace

QImage cardFace(const QString& code, int scale, Palette palette) {
    ink = palette;
    const QChar suit = code.at(0);
    const QChar rank = code.at(1);
    const double width = code == QLatin1String("B8") ? 71 : 72;
    QImage image(int(width) * scale, int(kCardHeight) * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    drawFrame(p, width);
    for (const Pip& pip : pipLayout(rank, width)) drawPip(p, suit, QPointF(pip.x, pip.y), 11, pip.y > 48.5);
    if (rank == QLatin1Char('A')) drawAce(p, suit, width);
    if (rank == QLatin1Char('J') || rank == QLatin1Char('Q') || rank == QLatin1Char('K')) drawCourt(p, suit, rank, width);
    drawIndex(p, suit, rank);
    p.save();
    p.translate(width, kCardHeight);
    p.rotate(180);
    drawIndex(p, suit, rank);
    p.restore();
    return image;
}

}  // namespace artgen
