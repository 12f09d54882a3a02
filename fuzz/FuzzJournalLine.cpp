// The play record's reader on any text: every line is either an entry or
// skipped, and an entry is exactly the line the game would write for it.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "Journal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    if (const auto entry = virsella::Journal::parseLine(text))
        if (virsella::Journal::formatLine(*entry) != text + "\n") std::abort();

    const virsella::Journal::Reading reading = virsella::Journal::parse(text);
    std::size_t lines = 0;
    for (char c : text) lines += c == '\n';
    if (!text.empty() && text.back() != '\n') ++lines;
    if (reading.entries.size() + static_cast<std::size_t>(reading.skipped) != lines) std::abort();
    for (const virsella::JournalEntry& entry : reading.entries) {
        const std::string line = virsella::Journal::formatLine(entry);
        if (text.find(line) == std::string::npos) std::abort();
        const auto again = virsella::Journal::parseLine(std::string_view(line).substr(0, line.size() - 1));
        if (!again || !(*again == entry)) std::abort();
    }
    return 0;
}
