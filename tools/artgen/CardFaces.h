#pragma once
// The 36 card faces: corner indices, classic pip layouts, an ornate ace and
// court figures of our own.

#include <QImage>
#include <QString>

namespace artgen {

// Face of a card code ("B6"), at scale 1 (72 x 96; the eight of diamonds 71 x 96) or 2.
QImage cardFace(const QString& code, int scale);

}  // namespace artgen
