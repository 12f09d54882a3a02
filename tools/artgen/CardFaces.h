// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 36 card faces: corner indices, classic pip layouts, an ornate ace and
// twelve court figures of our own, each dressed and holding an emblem of its own.

#include <QImage>
#include <QString>

#include "Pips.h"

namespace artgen {

// Face of a card code ("B6"), at scale 1 (72 x 96; the eight of diamonds 71 x 96),
// 2 or 4, in the classic two colours or in four.
QImage cardFace(const QString& code, int scale, Palette palette = Palette::Classic);

}  // namespace artgen
