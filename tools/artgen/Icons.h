// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The red heart (window icon and its four turning frames), the about box icon
// and the about box's beacon strip.

#include <QImage>

namespace artgen {

QImage heartIcon(int size);
// Frame 0 full, 1 turned to one side, 2 edge-on, 3 turned to the other side; 16 x 16.
QImage heartFrame(int frame, int scale);
// A blue letter i in a white speech bubble.
QImage aboutIcon(int size);
// 960 x 45: 16 cells of 60 x 45, the beacon's light one step further round in each.
QImage beaconStrip(int scale = 1);

}  // namespace artgen
