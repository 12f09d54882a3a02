#include "CardFaces.h"

#include <QPainter>
#include <QPainterPath>
#include <QVector>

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

void drawPip(QPainter& p, QChar suit, QPointF centre, double size, bool upsideDown) {
    p.save();
    p.translate(centre);
    if (upsideDown) p.rotate(180);
    p.scale(size / 2, size / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(suitColor(suit));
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
    QPen pen(suitColor(suit), 1.25, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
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

// One half of a double-headed court figure, drawn in the box 0..w x 0..h (h is half the frame).
void drawCourtHalf(QPainter& p, QChar suit, QChar rank, double w, double h) {
    const bool red = isRedSuit(suit);
    const QColor robe = red ? QColor(196, 30, 45) : QColor(34, 52, 120);
    const QColor trim = QColor(222, 178, 52);
    const QColor skin(246, 214, 180);
    const QColor hair = rank == QLatin1Char('Q') ? QColor(150, 90, 30) : QColor(90, 60, 30);
    const double cx = w / 2;

    // Shoulders and robe.
    QPainterPath shoulders;
    shoulders.moveTo(2, h);
    shoulders.cubicTo(2, h - 12, 8, h - 16, cx, h - 16);
    shoulders.cubicTo(w - 8, h - 16, w - 2, h - 12, w - 2, h);
    shoulders.closeSubpath();
    p.setPen(QPen(Qt::black, 0.7));
    p.setBrush(robe);
    p.drawPath(shoulders);
    // A collar band and a pattern of the suit on the robe.
    p.setBrush(trim);
    p.drawRect(QRectF(cx - 3.5, h - 16, 7, h > 30 ? 16 : 14));
    drawPip(p, suit, QPointF(cx - 11, h - 6), 6, false);
    drawPip(p, suit, QPointF(cx + 11, h - 6), 6, false);
    p.setPen(QPen(Qt::black, 0.7));

    // Hair behind the face for the queen.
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
        // The jack: a flat cap with a feather.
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

QImage cardFace(const QString& code, int scale) {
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
