// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small pictures of example positions for the help document.

#include <QString>

namespace artgen {

// Writes the pictures into folder; sets failed when one cannot be written.
void writeHelpPictures(const QString& folder, bool& failed);

}  // namespace artgen
