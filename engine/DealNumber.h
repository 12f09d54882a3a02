// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules that choose a deal number: from the clock, and from the text typed
// into the deal dialog.

#include <string>
#include <string_view>

namespace virsella {

class Clock;

// The deal number for a new game started from the clock, read once.
double dealNumberFromClock(Clock& clock);

// The number at the start of a text: blanks anywhere are ignored, then the
// longest leading decimal number (sign, digits, one point, exponent) counts;
// a text that does not begin with a number gives 0. Locale-independent.
double valueOfText(std::string_view text);
// The same reading, and whether the text is that number and nothing else
// (blanks aside): " +7 " is, "12x" and "abc" are not.
struct TextNumber {
    double value = 0;
    bool whole = false;
};
TextNumber readNumber(std::string_view text);

// What the deal dialog's OK makes of its text.
struct DealEntry {
    double dealNo = 0;    // stored in DealNo when accepted
    bool accepted = false; // true: the dialog closes; false: its text goes back to "1998"
};
DealEntry evaluateDealEntry(std::string_view text);
// The same rule for a number already read: 525.252 and 31.13 pass, a number
// below 1 is squared, above 3600 it is turned down, else its integer part.
DealEntry evaluateDealNumber(double value);

inline constexpr std::string_view kDealDialogInitialText = "1998";

// The deal number as the title shows it: a leading blank unless negative, a
// point, no trailing zeros (" 1998", " 31.13").
std::string dealNumberText(double dealNo);

}  // namespace virsella
