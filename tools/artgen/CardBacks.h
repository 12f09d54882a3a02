// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Card backs: the built-in one and the six of the chooser, all 72 x 96. They are
// drawn without antialiasing in few flat colours, the look a GIF can hold.

#include <QImage>

namespace artgen {

QImage builtInBack(int scale);
// Choice 1..6: "Back.gif", "Back1.jpg" ... "Back5.jpg".
QImage chooserBack(int choice);

}  // namespace artgen
