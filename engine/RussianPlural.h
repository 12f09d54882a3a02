// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Russian noun after a number, in one place: "1 карта", "3 карты",
// "12 карт", "21 карта", "111 карт".

#include <string>
#include <string_view>

namespace virsella {

// A noun's three forms after a number: after 1 (and 21, 31, ...), after 2 to 4
// (and 22 to 24, ...), and after every other number (5 to 20, 11 to 14, ...).
struct NounForms {
    std::string_view one;
    std::string_view few;
    std::string_view many;
};

std::string_view pluralOf(long long n, const NounForms& forms);
// The number and its noun: "3 карты".
std::string countOf(long long n, const NounForms& forms);

}  // namespace virsella
