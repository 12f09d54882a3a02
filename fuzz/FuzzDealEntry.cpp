// SPDX-License-Identifier: GPL-3.0-or-later
// The deal dialog's value rule against a reference written apart from it: the
// longest leading number of the text without blanks, converted by strtod, then
// the dialog's rule. Also: an accepted number is always one that may be dealt.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "DealNumber.h"

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

double referenceValue(const std::string& raw) {
    std::string s;
    for (char c : raw)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') s += c;
    std::size_t n = 0;
    if (n < s.size() && (s[n] == '+' || s[n] == '-')) ++n;
    std::size_t digits = 0;
    for (; n < s.size() && digit(s[n]); ++n) ++digits;
    if (n < s.size() && s[n] == '.')
        for (++n; n < s.size() && digit(s[n]); ++n) ++digits;
    if (digits == 0) return 0;
    if (n < s.size() && (s[n] == 'e' || s[n] == 'E')) {
        std::size_t e = n + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
        if (e < s.size() && digit(s[e])) {
            while (e < s.size() && digit(s[e])) ++e;
            n = e;
        }
    }
    return std::strtod(s.substr(0, n).c_str(), nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const virsella::DealEntry entry = virsella::evaluateDealEntry(text);

    double expected = referenceValue(text);
    bool accepted = true;
    if (expected != 525.252 && expected != 31.13) {
        if (expected < 1) expected *= expected;
        accepted = expected <= 3600;
        expected = std::trunc(expected);
    }
    if (entry.accepted != accepted) std::abort();
    if (!accepted) return 0;
    if (entry.dealNo != expected) std::abort();
    const bool special = entry.dealNo == 525.252 || entry.dealNo == 31.13;
    if (!special && !(entry.dealNo >= 0 && entry.dealNo <= 3600 && entry.dealNo == std::trunc(entry.dealNo))) std::abort();
    return 0;
}
