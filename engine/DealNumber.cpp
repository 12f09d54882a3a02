// SPDX-License-Identifier: GPL-3.0-or-later
#include "DealNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "Clock.h"

namespace virsella {

double dealNumberFromClock(Clock& clock) {
    const LocalTime t = clock.now();
    if (t.day == 13 && t.weekday == 6 && t.hour == 0) return 13;
    if (t.hour == 13 && t.minute == 20) return 31.13;
    return static_cast<double>((t.second == 0 ? 1 : t.second) * (t.minute == 0 ? 1 : t.minute));
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Value of a number too large or too small for a double: infinity or zero.
double outOfRangeValue(std::string_view mantissa, long long exponent) {
    // Decimal exponent of the first significant digit.
    long long position = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    long long intDigits = 0;
    for (char c : mantissa) {
        if (c == '.') {
            seenPoint = true;
        } else if (!seenDigit && c == '0') {
            if (seenPoint) --position;
        } else {
            if (!seenDigit) {
                seenDigit = true;
                if (seenPoint) --position;
            }
            if (!seenPoint) ++intDigits;
        }
    }
    if (!seenDigit) return 0.0;
    const long long magnitude = (intDigits > 0 ? intDigits - 1 : position) + exponent;
    return magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

}  // namespace

double valueOfText(std::string_view text) { return readNumber(text).value; }

TextNumber readNumber(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!isBlank(c)) s += c;

    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t mantissaStart = i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return {};
    const std::size_t mantissaEnd = i;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) {
                if (exponent < 100000000) exponent = exponent * 10 + (s[j] - '0');
                ++j;
            }
            if (expNegative) exponent = -exponent;
            i = j;
        }
    }
    const std::string_view number(s.data() + mantissaStart, i - mantissaStart);
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::general);
    if (error == std::errc::result_out_of_range || end != number.data() + number.size())
        value = outOfRangeValue(std::string_view(s.data() + mantissaStart, mantissaEnd - mantissaStart),
                                exponent);
    return {negative ? -value : value, i == s.size()};
}

DealEntry evaluateDealEntry(std::string_view text) { return evaluateDealNumber(valueOfText(text)); }

DealEntry evaluateDealNumber(double value) {
    DealEntry entry;
    entry.dealNo = value;
    if (entry.dealNo == 525.252 || entry.dealNo == 31.13) {
        entry.accepted = true;
        return entry;
    }
    if (entry.dealNo < 1) entry.dealNo *= entry.dealNo;
    if (!(entry.dealNo <= 3600)) return entry;  // turned down; also catches infinity
    entry.dealNo = std::trunc(entry.dealNo);
    entry.accepted = true;
    return entry;
}

std::string dealNumberText(double dealNo) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, dealNo,
                                            std::chars_format::general, 15);
    std::string text(buffer, error == std::errc() ? end : buffer);
    if (!std::signbit(dealNo) || dealNo == 0) text.insert(text.begin(), ' ');
    return text;
}

}  // namespace virsella
