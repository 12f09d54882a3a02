#include "KeptDeal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <cmath>

#include <fcntl.h>
#include <unistd.h>

#include "Cards.h"
#include "DealNumber.h"
#include "FileAccess.h"
#include "FileLock.h"

namespace virsella {

namespace {

constexpr std::string_view kHeader = "virsella deal in play 1";
constexpr std::size_t kMostSteps = 200;  // a deal has at most 33 stock clicks and 34 moves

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

}  // namespace

DealKeeper::DealKeeper(QString path) : path_(std::move(path)) {}

DealKeeper::~DealKeeper() {
    if (lock_ >= 0) ::close(lock_);
}

bool DealKeeper::claim() {
    if (lock_ >= 0) return true;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    const int fd = ::open(QFile::encodeName(path_ + QStringLiteral(".lock")).constData(),
                          O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) return false;
    if (FileLock::lock(fd, std::chrono::milliseconds(0))) {
        ::close(fd);  // a running window holds it
        return false;
    }
    lock_ = fd;
    return true;
}

QString DealKeeper::defaultPath() {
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
    text += '\n';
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
    if (lines.size() != 4 || lines[0] != kHeader) return std::nullopt;
    const auto number = field(lines[1], "deal");
    const auto helps = field(lines[2], "helps");
    if (!number || !isDealNumber(*number) || !helps) return std::nullopt;
    KeptDeal deal;
    deal.number = std::string(*number);
    const auto [end, error] = std::from_chars(helps->data(), helps->data() + helps->size(), deal.helps);
    if (error != std::errc() || end != helps->data() + helps->size() || deal.helps > 15) return std::nullopt;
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
    const std::string text = format(deal);
    return FileAccess::replace(path_, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

void DealKeeper::forget() {
    if (!QFileInfo::exists(path_) || !claim()) return;
    // Only a regular file of ours is removed, never a folder or a device in its place.
    if (FileAccess::read(path_, kFileLimit, FileAccess::Part::Nothing).ok()) QFile::remove(path_);
}

std::optional<KeptDeal> DealKeeper::read() {
    // Nothing kept: no lock is taken, no file made.
    if (!QFileInfo::exists(path_) || !claim()) return std::nullopt;
    const FileAccess::Read file = FileAccess::read(path_, kFileLimit);
    if (!file.ok()) return std::nullopt;
    return parse(std::string_view(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())));
}

}  // namespace virsella
