// SPDX-License-Identifier: GPL-3.0-or-later
#include "Journal.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "FileAccess.h"

namespace virsella {

namespace {

constexpr std::array<std::string_view, 3> kResults = {"выигрыш", "проигрыш", "брошена"};
// The helps in Help's bit order.
constexpr std::array<std::string_view, 4> kHelps = {"отмена", "подсказка", "решение", "возврат"};
constexpr std::string_view kNoHelp = "нет";
constexpr std::size_t kOldFields = 6;     // before the help
constexpr std::size_t kHelpFields = 7;    // before the seconds
constexpr std::size_t kTimedFields = 8;  // before the id
constexpr std::size_t kFields = 9;
constexpr int kLongestSeconds = 99999;  // a deal left open for more than a day is written as this long

std::string helpText(unsigned helps) {
    std::string text;
    for (std::size_t bit = 0; bit < kHelps.size(); ++bit) {
        if ((helps & (1u << bit)) == 0) continue;
        if (!text.empty()) text += ',';
        text += kHelps[bit];
    }
    return text.empty() ? std::string(kNoHelp) : text;
}

// "нет", or helps in their order, each once, joined by commas.
std::optional<unsigned> parseHelps(std::string_view text) {
    if (text == kNoHelp) return 0u;
    unsigned helps = 0;
    std::size_t next = 0;  // helps come in their order
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        const std::string_view word = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        std::size_t bit = next;
        while (bit < kHelps.size() && kHelps[bit] != word) ++bit;
        if (bit == kHelps.size()) return std::nullopt;
        helps |= 1u << bit;
        next = bit + 1;
        if (comma == std::string_view::npos) return helps;
        start = comma + 1;
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A deal's id: lower-case hexadecimal digits, at most 32.
bool isId(std::string_view text) {
    if (text.empty() || text.size() > 32) return false;
    for (const char c : text)
        if (!isDigit(c) && !(c >= 'a' && c <= 'f')) return false;
    return true;
}

// A whole number as the journal writes it: no sign, no leading zero, at most five digits.
std::optional<int> parseCount(std::string_view text) {
    if (text.empty() || text.size() > 5 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    for (char c : text)
        if (!isDigit(c)) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool inRange(std::string_view digits, int low, int high) {
    const auto value = parseCount(digits.size() == 2 && digits[0] == '0' ? digits.substr(1) : digits);
    return value && *value >= low && *value <= high;
}

}  // namespace

bool Journal::isTimestamp(std::string_view text) {
    static constexpr std::string_view kShape = "dddd-dd-dd dd:dd:dd";
    if (text.size() != kShape.size()) return false;
    for (std::size_t i = 0; i < kShape.size(); ++i)
        if (kShape[i] == 'd' ? !isDigit(text[i]) : text[i] != kShape[i]) return false;
    return inRange(text.substr(5, 2), 1, 12) && inRange(text.substr(8, 2), 1, 31) && inRange(text.substr(11, 2), 0, 23) &&
           inRange(text.substr(14, 2), 0, 59) && inRange(text.substr(17, 2), 0, 59);
}

namespace {

bool isDealText(std::string_view text) {
    if (text.empty() || text.size() > 24) return false;
    for (char c : text)
        if (!isDigit(c) && c != '.' && c != '-' && c != '+' && c != 'e') return false;
    return true;
}

}  // namespace

Journal::Journal(QString path) : path_(std::move(path)) {}

std::string Journal::formatLine(const JournalEntry& entry) {
    std::string line = entry.when;
    line += '\t';
    line += entry.deal;
    line += '\t';
    line += kResults[static_cast<std::size_t>(entry.result)];
    line += '\t' + std::to_string(entry.moves) + '\t' + std::to_string(entry.stockClicks) + '\t';
    line += entry.winnable ? "да" : "нет";
    line += '\t';
    line += helpText(entry.helps.value_or(0));
    line += '\t' + std::to_string(std::clamp(entry.seconds.value_or(0), 0, kLongestSeconds));
    if (isId(entry.id)) line += '\t' + entry.id;
    line += '\n';
    return line;
}

std::optional<JournalEntry> Journal::parseLine(std::string_view line) {
    std::array<std::string_view, kFields> fields;
    std::size_t count = 0;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        if (count == kFields) return std::nullopt;
        fields[count++] = line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    if ((count != kFields && count != kTimedFields && count != kHelpFields && count != kOldFields) || !isTimestamp(fields[0]) ||
        !isDealText(fields[1]))
        return std::nullopt;
    JournalEntry entry;
    entry.when = std::string(fields[0]);
    entry.deal = std::string(fields[1]);
    std::size_t result = 0;
    while (result < kResults.size() && kResults[result] != fields[2]) ++result;
    if (result == kResults.size()) return std::nullopt;
    entry.result = static_cast<JournalEntry::Result>(result);
    const auto moves = parseCount(fields[3]);
    const auto stockClicks = parseCount(fields[4]);
    if (!moves || !stockClicks) return std::nullopt;
    entry.moves = *moves;
    entry.stockClicks = *stockClicks;
    if (fields[5] != "да" && fields[5] != "нет") return std::nullopt;
    entry.winnable = fields[5] == "да";
    if (count >= kHelpFields) {
        entry.helps = parseHelps(fields[6]);
        if (!entry.helps) return std::nullopt;
    }
    if (count >= kTimedFields) {
        entry.seconds = parseCount(fields[7]);
        if (!entry.seconds) return std::nullopt;
    }
    if (count == kFields) {
        if (!isId(fields[8])) return std::nullopt;
        entry.id = std::string(fields[8]);
    }
    return entry;
}

Journal::Reading Journal::parse(std::string_view text) {
    Reading reading;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        if (const auto entry = parseLine(text.substr(start, end - start)))
            reading.entries.push_back(*entry);
        else
            ++reading.skipped;
        start = end + 1;
    }
    if (start < text.size()) ++reading.skipped;  // cut short, by a crash say
    return reading;
}

std::optional<QString> Journal::append(const JournalEntry& entry) const {
    const std::string line = formatLine(entry);
    return FileAccess::appendLine(path_, QByteArray(line.data(), static_cast<qsizetype>(line.size())));
}

Journal::Reading Journal::read() const {
    const FileAccess::Read file = FileAccess::read(path_, kReadLimit, FileAccess::Part::Tail);
    if (file.status == FileAccess::Read::Status::Missing) {
        Reading reading;
        reading.missing = true;
        return reading;
    }
    if (!file.ok()) {
        Reading reading;
        reading.problem = file.reason;
        return reading;
    }
    std::string_view text(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size()));
    const bool partial = file.size > file.bytes.size();
    if (partial) {
        // The read began inside a line; the lines before it are not counted at all.
        const std::size_t firstBreak = text.find('\n');
        text.remove_prefix(firstBreak == std::string_view::npos ? text.size() : firstBreak + 1);
    }
    Reading reading = parse(text);
    reading.partial = partial;
    return reading;
}

}  // namespace virsella
