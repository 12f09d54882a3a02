// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four suit shapes, centred on 0,0 and filling the square -1..1.

#include <QColor>
#include <QPainterPath>

namespace artgen {

// The classic two colours, or four: spades black, hearts red, diamonds blue,
// clubs green.
enum class Palette { Classic, FourColour };

QPainterPath suitPath(QChar suit);  // 'B' diamonds, 'H' hearts, 'T' clubs, 'P' spades
QColor suitColor(QChar suit, Palette palette = Palette::Classic);
bool isRedSuit(QChar suit);

}  // namespace artgen
