// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics file's reader with the count increment, on any bytes: the
// first byte says whether the file goes on past what was read. Checked against
// plain reference rules: the field as a scan finds it, the sum as school
// addition makes it, and what the box shows is printable and short.

#include <QList>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CountText.h"
#include "StatisticsFile.h"

namespace {

std::string referenceField(const std::string& text) {
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) return {};
    const std::size_t end = text.find_first_of(" \t,\r\n", start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Adds one digit by digit from the right, then drops leading zeros.
std::string referencePlusOne(std::string digits) {
    int carry = 1;
    for (std::size_t i = digits.size(); i-- > 0 && carry;) {
        const int d = digits[i] - '0' + carry;
        digits[i] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    if (carry) digits.insert(digits.begin(), '1');
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool fileGoesOn = data[0] & 1;
    const QByteArray head(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const std::string text = head.toStdString();
    using Status = virsella::StatisticsFile::Count::Status;
    const auto count = virsella::StatisticsFile::interpret(head, head.size() + (fileGoesOn ? 1 : 0));

    const std::string field = referenceField(text);
    const bool runsToTheEnd = text.find_first_of(" \t,\r\n", text.find_first_not_of(" \t")) == std::string::npos;
    if (fileGoesOn && runsToTheEnd) {
        // Cut, a field could be written back smaller than it is: never read.
        if (count.status != Status::Unreadable) std::abort();
        return 0;
    }
    if (count.status != Status::Ok || count.text != field) std::abort();

    if (virsella::isWholeNumber(field)) {
        const std::string next = virsella::incrementDecimal(field);
        if (next != referencePlusOne(field)) std::abort();
        const std::string line = virsella::countLine(next);
        const auto reread = virsella::StatisticsFile::interpret(QByteArray::fromStdString(line), line.size());
        if (reread.status != Status::Ok || reread.text != next) std::abort();
    }

    const QString shown = QString::fromStdString(virsella::displayCount(field));
    if (shown.toUcs4().size() > 40) std::abort();
    for (const uint point : shown.toUcs4())
        if (!QChar::isPrint(static_cast<char32_t>(point))) std::abort();
    if (virsella::timesWord(field).size() > 8) std::abort();
    return 0;
}
