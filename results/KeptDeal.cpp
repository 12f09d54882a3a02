// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptDeal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "Cards.h"
#include "Clock.h"
#include "DealNumber.h"
#include "FileAccess.h"
#include "FileLock.h"
#include "Game.h"
#include "ProgramState.h"
#include "Shell.h"

namespace virsella {

namespace {

constexpr std::string_view kHeader = "virsella deal in play 1";
constexpr std::size_t kMostSteps = 200;  // a deal has at most 33 stock clicks and 34 moves
constexpr std::size_t kLongestCount = 1000;  // a count longer than this is not kept to finish its end
constexpr std::array<std::string_view, 3> kEnds = {"won", "lost", "abandoned"};  // in Result's order

// The text after "name " on a line of its own, or nothing.
std::optional<std::string_view> field(std::string_view line, std::string_view name) {
    if (line.size() <= name.size() || line.substr(0, name.size()) != name || line[name.size()] != ' ')
        return std::nullopt;
    return line.substr(name.size() + 1);
}

// A deal number as the title writes it, and nothing else.
bool isDealNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    return dealNumberText(value) == " " + std::string(text);
}

bool isStep(std::string_view step) { return step == "S" || cardNumberOfCode(step).has_value(); }

bool isDigits(std::string_view text) {
    if (text.empty() || text.size() > kLongestCount) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string resultWord(JournalEntry::Result result) {
    const std::size_t index = result == JournalEntry::Result::Won ? 0 : result == JournalEntry::Result::Lost ? 1 : 2;
    return std::string(kEnds[index]);
}

bool isId(std::string_view text);

// A staged count's name as FileAccess makes it beside the count (or the file
// its link leads to), never a path: "." and the file's name, then
// ".virsella-new-" and six letters, or ".virsella-lost-" and a deal's id.
bool isStagedName(std::string_view text) {
    constexpr std::string_view kRandom = ".virsella-new-";
    constexpr std::string_view kLoss = ".virsella-lost-";
    if (text.size() < 2 || text[0] != '.' || text.find('/') != std::string_view::npos) return false;
    if (const std::size_t at = text.rfind(kLoss); at != std::string_view::npos && at > 1)
        return isId(text.substr(at + kLoss.size()));
    const std::size_t at = text.rfind(kRandom);
    if (at == std::string_view::npos || at < 2 || text.size() != at + kRandom.size() + 6) return false;
    for (const char c : text.substr(at + kRandom.size()))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

bool isId(std::string_view text) {
    if (text.empty() || text.size() > 32) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// "lost .Virsella.hi.virsella-new-Ab12Cd 2026-12-13 14:05:31", "won - ...",
// and of earlier versions "lost 41 2026-12-13 14:05:31".
std::optional<DealEnd> parseEnd(std::string_view text) {
    const std::size_t first = text.find(' ');
    const std::size_t second = first == std::string_view::npos ? first : text.find(' ', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const std::string_view word = text.substr(0, first);
    const std::string_view count = text.substr(first + 1, second - first - 1);
    DealEnd end;
    if (word == "won") end.result = JournalEntry::Result::Won;
    else if (word == "lost") end.result = JournalEntry::Result::Lost;
    else if (word == "abandoned") end.result = JournalEntry::Result::Abandoned;
    else return std::nullopt;
    if (count != "-") {
        if (end.result != JournalEntry::Result::Lost) return std::nullopt;
        if (isStagedName(count))
            end.staged = std::string(count);
        else if (isDigits(count))
            end.countBefore = std::string(count);
        else
            return std::nullopt;
    }
    end.when = std::string(text.substr(second + 1));
    if (!Journal::isTimestamp(end.when)) return std::nullopt;
    return end;
}

}  // namespace

std::optional<double> replayableNumber(const KeptDeal& deal) {
    const DealEntry entry = evaluateDealEntry(deal.number);
    if (!entry.accepted || dealNumberText(entry.dealNo) != " " + deal.number) return std::nullopt;
    // Played where nobody sees it.
    struct NoClock : Clock {
        LocalTime now() override { return {}; }
    } clock;
    ProgramState program;
    program.DealNo = entry.dealNo;
    Shell quiet;
    Game check(program, quiet, clock);
    check.startDeal();
    for (const std::string& step : deal.steps)
        if (check.takeStep(step) != Game::Outcome::Changed) return std::nullopt;
    return entry.dealNo;
}

bool endReplays(const KeptDeal& deal) {
    if (!deal.end) return false;
    const bool inPlay = deal.end->result == JournalEntry::Result::Abandoned;
    if (deal.steps.empty()) return false;
    KeptDeal played = deal;
    if (!inPlay) played.steps.pop_back();
    const auto number = replayableNumber(played);
    if (!number || inPlay) return number.has_value();
    // The last step ends it, as the end says.
    struct NoClock : Clock {
        LocalTime now() override { return {}; }
    } clock;
    ProgramState program;
    program.DealNo = *number;
    Shell quiet;
    Game check(program, quiet, clock);
    check.startDeal();
    for (const std::string& step : played.steps) check.takeStep(step);
    const Game::Outcome last = check.takeStep(deal.steps.back());
    return last == (deal.end->result == JournalEntry::Result::Won ? Game::Outcome::Won : Game::Outcome::Lost);
}

DealKeeper::DealKeeper(QString path) : path_(std::move(path)) {}

DealKeeper::~DealKeeper() { release(); }

bool DealKeeper::claim() {
    if (held_) return true;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    switch (lock_.take(path_ + QStringLiteral(".lock"))) {
    case LockFile::State::Held:
    case LockFile::State::NoneCan: return held_ = true;
    case LockFile::State::Busy:     // a running window holds it
    case LockFile::State::Refused:  // a link, a folder: no lock, so nothing kept or touched
        return false;
    }
    return false;
}

void DealKeeper::release() {
    lock_.release();
    held_ = false;
}

QString DealKeeper::defaultPath() {
#ifdef Q_OS_WIN
    // In the game's own folder, beside its other files: a portable copy keeps its own.
    return QDir::current().absoluteFilePath(QStringLiteral("deal-in-play"));
#endif
    // The user's state folder: where a program keeps what it takes up again
    // at its next start. Never the game folder, which for an installed game is
    // the user's data folder.
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    const QString base = !state.isEmpty() && QDir::isAbsolutePath(QFile::decodeName(state))
                             ? QFile::decodeName(state)
                             : QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/virsella/deal-in-play");
}

std::string DealKeeper::format(const KeptDeal& deal) {
    std::string text(kHeader);
    text += "\ndeal " + deal.number + "\nhelps " + std::to_string(deal.helps) + "\nsteps";
    for (const std::string& step : deal.steps) text += ' ' + step;
    text += "\nseconds " + std::to_string(std::clamp(deal.seconds, 0, KeptDeal::kMostSeconds)) + '\n';
    if (isId(deal.id)) text += "id " + deal.id + '\n';
    if (deal.end) {
        std::string count = "-";
        if (deal.end->staged && isStagedName(*deal.end->staged))
            count = *deal.end->staged;
        else if (deal.end->countBefore && isDigits(*deal.end->countBefore))
            count = *deal.end->countBefore;
        text += "end " + resultWord(deal.end->result) + ' ' + count + ' ' + deal.end->when + '\n';
    }
    return text;
}

std::optional<KeptDeal> DealKeeper::parse(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) return std::nullopt;  // cut short
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (lines.size() < 4 || lines.size() > 7 || lines[0] != kHeader) return std::nullopt;
    const auto number = field(lines[1], "deal");
    const auto helps = field(lines[2], "helps");
    if (!number || !isDealNumber(*number) || !helps) return std::nullopt;
    KeptDeal deal;
    deal.number = std::string(*number);
    const auto [end, error] = std::from_chars(helps->data(), helps->data() + helps->size(), deal.helps);
    if (error != std::errc() || end != helps->data() + helps->size() || deal.helps > 15) return std::nullopt;
    // Then, each at most once and in this order, the seconds and the end.
    std::size_t next = 4;
    if (next < lines.size()) {
        if (const auto seconds = field(lines[next], "seconds")) {
            const auto [at, failed] = std::from_chars(seconds->data(), seconds->data() + seconds->size(), deal.seconds);
            if (failed != std::errc() || at != seconds->data() + seconds->size() || deal.seconds < 0 || seconds->size() > 9)
                return std::nullopt;
            ++next;
        }
    }
    if (next < lines.size()) {
        if (const auto id = field(lines[next], "id")) {
            if (!isId(*id)) return std::nullopt;
            deal.id = std::string(*id);
            ++next;
        }
    }
    if (next < lines.size() && next + 1 == lines.size() && lines[next].substr(0, 3) == "end") {
        // A damaged end: the deal stays, its end is left out and said to be.
        const auto ended = field(lines[next], "end");
        deal.end = ended ? parseEnd(*ended) : std::nullopt;
        deal.endUnreadable = !deal.end;
        ++next;
    }
    if (next != lines.size()) return std::nullopt;
    if (lines[3] == "steps") return deal;
    const auto steps = field(lines[3], "steps");
    if (!steps) return std::nullopt;
    for (std::size_t start = 0;;) {
        const std::size_t blank = steps->find(' ', start);
        const std::string_view step = steps->substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start);
        if (!isStep(step) || deal.steps.size() == kMostSteps) return std::nullopt;
        deal.steps.emplace_back(step);
        if (blank == std::string_view::npos) return deal;
        start = blank + 1;
    }
}

std::optional<QString> DealKeeper::keep(const KeptDeal& deal) {
    if (!claim()) return QStringLiteral("другое окно игры хранит свою партию");
    if (!owned_ && FileAccess::exists(path_)) {
        // Left by a window that has died since this one started: it stays for
        // the next start to offer, and the lock goes so that start can.
        release();
        return QStringLiteral("здесь осталась партия другого окна");
    }
    const std::string text = format(deal);
    const auto failure = FileAccess::replace(path_, QByteArray(text.data(), static_cast<qsizetype>(text.size())),
                                             FileAccess::Links::Refuse);
    if (!failure) owned_ = true;
    return failure;
}

void DealKeeper::forget() {
    if (!owned_ || !held_ || FileAccess::isLink(path_)) return;
    // Only a regular file is removed, never a folder or a device in its place.
    if (FileAccess::read(path_, kFileLimit, FileAccess::Part::Nothing).ok()) QFile::remove(path_);
}

DealKeeper::Found DealKeeper::read() {
    // Nothing kept: no lock is taken, no file made.
    if (!FileAccess::exists(path_) || FileAccess::isLink(path_) || !claim()) return {};
    const FileAccess::Read file = FileAccess::read(path_, kFileLimit);
    if (!file.ok()) return {};
    Found found;
    found.deal = parse(std::string_view(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())));
    found.unusable = !found.deal;
    return found;
}

void DealKeeper::adopt() {
    if (held_) owned_ = true;
}

void DealKeeper::leave() {
    owned_ = false;
    release();
}

void DealKeeper::removeStaleTemporaries() const { FileAccess::removeStaleTemporaries(path_); }

}  // namespace virsella
