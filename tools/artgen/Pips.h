#pragma once
// The four suit shapes, centred on 0,0 and filling the square -1..1.

#include <QColor>
#include <QPainterPath>

namespace artgen {

QPainterPath suitPath(QChar suit);  // 'B' diamonds, 'H' hearts, 'T' clubs, 'P' spades
QColor suitColor(QChar suit);
bool isRedSuit(QChar suit);

}  // namespace artgen
