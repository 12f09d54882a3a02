// SPDX-License-Identifier: GPL-3.0-or-later
#include "CountText.h"

#include <algorithm>
#include <array>

#include <QList>
#include <QString>

#include "SpelledOnPurpose.h"

namespace virsella {

namespace {
bool isFieldBlank(char c) { return c == ' ' || c == '\t'; }
bool endsField(char c) { return isFieldBlank(c) || c == ',' || c == '\r' || c == '\n'; }
}  // namespace

namespace {
std::size_t fieldStart(std::string_view fileText) {
    std::size_t start = 0;
    while (start < fileText.size() && isFieldBlank(fileText[start])) ++start;
    return start;
}
}  // namespace

std::size_t firstFieldEnd(std::string_view fileText) {
    std::size_t end = fieldStart(fileText);
    while (end < fileText.size() && !endsField(fileText[end])) ++end;
    return end;
}

std::string firstField(std::string_view fileText) {
    const std::size_t start = fieldStart(fileText);
    return std::string(fileText.substr(start, firstFieldEnd(fileText) - start));
}

std::string displayCount(std::string_view countText) {
    constexpr std::size_t kMaxShown = 40;
    // Invalid UTF-8 already turns into U+FFFD here.
    QList<uint> points = QString::fromUtf8(countText.data(), static_cast<qsizetype>(countText.size())).toUcs4();
    for (uint& point : points)
        if (!QChar::isPrint(static_cast<char32_t>(point))) point = QChar::ReplacementCharacter;
    if (static_cast<std::size_t>(points.size()) > kMaxShown) {
        QList<uint> shown = points.mid(0, kMaxShown / 2 - 1);
        shown.append(0x2026);
        shown.append(points.mid(points.size() - static_cast<qsizetype>(kMaxShown / 2)));
        points = shown;
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size()).toStdString();
}

bool isWholeNumber(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string incrementDecimal(std::string_view digits) {
    std::string result(digits);
    const auto firstNonZero = result.find_first_not_of('0');
    result.erase(0, std::min(firstNonZero, result.size()));
    for (auto it = result.rbegin(); it != result.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return result;
        }
        *it = '0';
    }
    result.insert(result.begin(), '1');
    return result;
}

std::string countLine(std::string_view digits) {
    std::string line = " ";
    line += digits;
    line += " \r\n";
    return line;
}

std::string_view timesWord(std::string_view countText) {
    static constexpr std::array<std::string_view, 10> kTeens = {"11", "12", "13", "14", "15",
                                                                "16", "17", "18", "19", "20"};
    if (countText.size() >= 2 &&
        std::find(kTeens.begin(), kTeens.end(), countText.substr(countText.size() - 2)) != kTeens.end())
        return "раз";
    if (countText.empty()) return "";
    switch (countText.back()) {
    case '0': case '1': case '5': case '6': case '7': case '8': case '9': return "раз";
    case '2': case '3': case '4': return kTimesFew;
    default: return "";
    }
}

}  // namespace virsella
