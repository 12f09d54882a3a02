#pragma once
// Every place and size on the windows is given in twips: 15 to a logical pixel.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace virsella::ui {

constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) { return twips / kTwipsPerPixel; }
inline QPoint pxPoint(int left, int top) { return {px(left), px(top)}; }
inline QSize pxSize(int width, int height) { return {px(width), px(height)}; }
inline QRect pxRect(int left, int top, int width, int height) {
    return {pxPoint(left, top), pxSize(width, height)};
}

}  // namespace virsella::ui
