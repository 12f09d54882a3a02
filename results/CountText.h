// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lost-games count as text: its first field in the file, its growth by one
// without any limit, and the word that follows it.

#include <string>
#include <string_view>

namespace virsella {

// The first field: blanks before it skipped, ended by a blank, comma or line end.
std::string firstField(std::string_view fileText);
// Where the first field ends: the index of the character after it.
std::size_t firstFieldEnd(std::string_view fileText);
// Digits only, at least one.
bool isWholeNumber(std::string_view text);
// A whole number plus one, in decimal text of any length ("99" gives "100").
std::string incrementDecimal(std::string_view digits);
// " 7 \r\n" for "7".
std::string countLine(std::string_view digits);
// The count text as a box can show it: bytes that are not printable text
// become U+FFFD, and a text longer than 40 characters loses its middle to "…".
std::string displayCount(std::string_view countText);
// "раз", "разa" (Latin a) or "" after the count text.
std::string_view timesWord(std::string_view countText);

}  // namespace virsella
