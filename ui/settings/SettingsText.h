// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file read and written by the game itself. Set, one value
// changes and every other line stays as it was:
// the player's comments, blank lines and other keys stay where they stand
// (Qt's own writer would rewrite the file in its own order, without them).
// The file is INI as Qt reads it: "[section]" lines, "key=value" lines, and
// comments that begin with ';' or '#', on a line of their own or after a value
// and a blank ("scale=150 ; big": the value is 150, and the comment stays when
// the value changes). A UTF-8 byte-order mark before the first line stands for
// nothing and stays; a file whose lines end in CR LF gets its new lines so.

#include <QByteArray>
#include <optional>

namespace virsella::ui {

// The value of one key, or nothing when the file does not set it.
std::optional<QByteArray> settingOf(const QByteArray& text, const QByteArray& section, const QByteArray& key);

QByteArray withSetting(const QByteArray& text, const QByteArray& section, const QByteArray& key, const QByteArray& value);

}  // namespace virsella::ui
