// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small GIF89a encoder (Qt reads GIF but cannot write it). One frame, a global
// palette of the image's own colours (at most 256), LZW compressed.

#include <QByteArray>
#include <QImage>

namespace artgen {

// Empty when the image has more than 256 colours.
QByteArray encodeGif(const QImage& image);

}  // namespace artgen
