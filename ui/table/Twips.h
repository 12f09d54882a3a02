// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every place and size on the windows is given in twips: 15 to a logical pixel
// at the game's own size, times the scale the player chose (1, 1.5 or 2, or
// what fits the window).

#include <QPoint>
#include <QRect>
#include <QSize>

namespace virsella::ui {

constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips, double scale = 1.0) { return static_cast<int>(twips * scale / kTwipsPerPixel); }
inline QPoint pxPoint(int left, int top, double scale = 1.0) { return {px(left, scale), px(top, scale)}; }
inline QSize pxSize(int width, int height, double scale = 1.0) { return {px(width, scale), px(height, scale)}; }
inline QRect pxRect(int left, int top, int width, int height, double scale = 1.0) {
    return {pxPoint(left, top, scale), pxSize(width, height, scale)};
}

}  // namespace virsella::ui
