// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Virsella.log": the record of play, one line a deal, appended as each deal
// ends (won, lost, or abandoned for another deal or for the end of the game).
// Plain UTF-8, fields separated by tabs:
//   2026-12-13 14:05:31	1998	проигрыш	12	30	да	нет	95
// local date and time, the deal number as the title shows it, the result
// ("выигрыш", "проигрыш" or "брошена"), the moves, the stock clicks, whether
// the deal could be won from its start ("да" or "нет"), and the help the
// player took ("нет", or among "отмена", "подсказка", "решение", "возврат",
// joined by commas), the seconds from the deal's first step to its end, and
// the deal's own id (hexadecimal digits), which tells one deal's line from
// any other's. Lines of earlier versions end before the help, the seconds or
// the id, and still read. The game only ever appends; a line it cannot read is skipped and
// counted.

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virsella {

struct JournalEntry {
    enum class Result { Won, Lost, Abandoned };
    // The help a deal took, as bits.
    enum Help : unsigned { Undo = 1, Hint = 2, Demo = 4, Return = 8 };

    std::string when;  // "YYYY-MM-DD HH:MM:SS", local time
    std::string deal;  // " 1998" without its blank: "1998", "31.13"
    Result result = Result::Lost;
    int moves = 0;
    int stockClicks = 0;
    bool winnable = false;
    std::optional<unsigned> helps;  // Help bits; unknown on lines of earlier versions
    std::optional<int> seconds;     // from the first step to the end; unknown on lines of earlier versions
    std::string id = {};            // the deal's own; "" on lines of earlier versions

    bool operator==(const JournalEntry&) const = default;
};

class Journal {
public:
    // A journal larger than this is read from its end: the latest deals count.
    static constexpr qint64 kReadLimit = 16 * 1024 * 1024;

    struct Reading {
        std::vector<JournalEntry> entries;
        int skipped = 0;       // lines cut short or not of the journal's form
        bool missing = false;  // no journal yet
        bool partial = false;  // only its latest part was read
        QString problem;       // why it could not be read at all
    };

    explicit Journal(QString path = QStringLiteral("Virsella.log"));
    const QString& path() const { return path_; }

    // Appends one line, synced before it returns; on failure says why.
    std::optional<QString> append(const JournalEntry& entry) const;
    Reading read() const;

    // "YYYY-MM-DD HH:MM:SS" with each part in its range.
    static bool isTimestamp(std::string_view text);
    static std::string formatLine(const JournalEntry& entry);  // with its "\n"
    // One line without its "\n": the entry, or nothing when it is not of the form.
    static std::optional<JournalEntry> parseLine(std::string_view line);
    // Every whole line of a journal's text; a last line without "\n" was cut short.
    static Reading parse(std::string_view text);

private:
    QString path_;
};

}  // namespace virsella
