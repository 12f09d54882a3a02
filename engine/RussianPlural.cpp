// SPDX-License-Identifier: GPL-3.0-or-later
#include "RussianPlural.h"

namespace virsella {

std::string_view pluralOf(long long n, const NounForms& forms) {
    const long long magnitude = n < 0 ? -n : n;
    const long long lastTwo = magnitude % 100;
    const long long last = magnitude % 10;
    if (lastTwo >= 11 && lastTwo <= 14) return forms.many;
    if (last == 1) return forms.one;
    if (last >= 2 && last <= 4) return forms.few;
    return forms.many;
}

std::string countOf(long long n, const NounForms& forms) {
    std::string text = std::to_string(n);
    text += ' ';
    text += pluralOf(n, forms);
    return text;
}

}  // namespace virsella
