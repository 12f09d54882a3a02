// SPDX-License-Identifier: GPL-3.0-or-later
// The play record's reader on any text: every line is either an entry or
// skipped, and an entry is exactly the line the game would write for it (a
// line of an earlier version, without the time or without the help and the
// time, is that line less its last field or two).

#include <cstdint>
#include <cstdlib>
#include <string>

#include "Journal.h"

namespace {

// The line the game writes for an entry, as it stood in the text read.
std::string asRead(const virsella::JournalEntry& entry) {
    std::string line = virsella::Journal::formatLine(entry);
    line.pop_back();
    if (!entry.seconds) line.erase(line.rfind('\t'));
    if (!entry.helps) line.erase(line.rfind('\t'));
    return line + '\n';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    if (const auto entry = virsella::Journal::parseLine(text))
        if (asRead(*entry) != text + "\n") std::abort();

    const virsella::Journal::Reading reading = virsella::Journal::parse(text);
    std::size_t lines = 0;
    for (char c : text) lines += c == '\n';
    if (!text.empty() && text.back() != '\n') ++lines;
    if (reading.entries.size() + static_cast<std::size_t>(reading.skipped) != lines) std::abort();
    for (const virsella::JournalEntry& entry : reading.entries) {
        if (text.find(asRead(entry)) == std::string::npos) std::abort();
        // Written anew, it reads back the same, its help and time now said.
        const std::string line = virsella::Journal::formatLine(entry);
        const auto again = virsella::Journal::parseLine(std::string_view(line).substr(0, line.size() - 1));
        virsella::JournalEntry written = entry;
        written.helps = entry.helps.value_or(0);
        written.seconds = entry.seconds.value_or(0);
        if (!again || !(*again == written)) std::abort();
    }
    return 0;
}
