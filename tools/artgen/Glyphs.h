// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our own stroke glyphs for the card indices (6 7 8 9 10 В Д К Т), so the
// artwork needs no font and renders the same everywhere.

#include <QPainterPath>
#include <QString>

namespace artgen {

// The index of a rank character ('6'..'9', '0' for ten, 'J', 'Q', 'K', 'A') as a
// stroke path in a box 5 units wide and 8 high (ten: 7 wide), top left at 0,0.
QPainterPath indexGlyph(QChar rank);
// Width in units of that glyph.
double indexGlyphWidth(QChar rank);

}  // namespace artgen
