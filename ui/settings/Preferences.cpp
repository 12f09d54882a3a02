#include "Preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <iterator>

#include "FileAccess.h"
#include "SettingsText.h"

namespace virsella::ui {

namespace {
const QByteArray kSection = "table";

// A value of the settings file, or nothing when the file does not set it or
// is no regular file of a settings file's size (read whole, a FIFO would block).
std::optional<QByteArray> stored(const QByteArray& key) {
    const FileAccess::Read file = FileAccess::read(Preferences::filePath(), Preferences::kFileLimit);
    return file.ok() ? settingOf(file.bytes, kSection, key) : std::nullopt;
}
// A switch of the settings file: off unless it says "true" (or "1").
bool storedSwitch(const QByteArray& key) {
    const QByteArray on = stored(key).value_or("false");
    return on == "true" || on == "1";
}
}  // namespace

QString Preferences::filePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/virsella/virsella.conf");
}

void Preferences::removeStaleTemporaries() { FileAccess::removeStaleTemporaries(filePath()); }

int Preferences::scalePercent() {
    bool number = false;
    const int percent = stored("scale").value_or("100").toInt(&number);
    // Not a number is no choice: never read as 0, which fits the table to the window.
    if (!number) return 100;
    return std::find(std::begin(kScales), std::end(kScales), percent) != std::end(kScales) ? percent : 100;
}

std::optional<QString> Preferences::setScalePercent(int percent) { return store("scale", QByteArray::number(percent)); }

bool Preferences::fourColour() { return storedSwitch("fourColour"); }

bool Preferences::smoothMoves() { return storedSwitch("smoothMoves"); }

std::optional<QString> Preferences::setSmoothMoves(bool on) { return store("smoothMoves", on ? "true" : "false"); }

std::optional<QString> Preferences::setFourColour(bool on) { return store("fourColour", on ? "true" : "false"); }

bool Preferences::statusLine() { return storedSwitch("statusLine"); }

std::optional<QString> Preferences::setStatusLine(bool on) { return store("statusLine", on ? "true" : "false"); }

bool Preferences::quietRefusal() { return storedSwitch("quietRefusal"); }

std::optional<QString> Preferences::setQuietRefusal(bool on) { return store("quietRefusal", on ? "true" : "false"); }

bool Preferences::fullScreen() { return storedSwitch("fullScreen"); }

std::optional<QString> Preferences::setFullScreen(bool on) { return store("fullScreen", on ? "true" : "false"); }

std::optional<QString> Preferences::problem() {
    const FileAccess::Read file = FileAccess::read(filePath(), kFileLimit, FileAccess::Part::Nothing);
    if (file.ok() || file.status == FileAccess::Read::Status::Missing) return std::nullopt;
    return file.reason;
}

std::optional<QString> Preferences::store(const QByteArray& key, const QByteArray& value) {
    // Written by the game itself, so the player's own lines stay, and through
    // a link to the file it leads to. Read, changed and written under the
    // file's lock, so another window's change made meanwhile stays too.
    const QString path = filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    return FileAccess::whileLocked(path, [&]() -> std::optional<QString> {
        const FileAccess::Read file = FileAccess::read(path, kFileLimit);
        // A file the game cannot take is the player's: left as it is.
        if (!file.ok() && file.status != FileAccess::Read::Status::Missing) return file.reason;
        const QByteArray text = withSetting(file.bytes, kSection, key, value);
        // Never a file the game would not read back.
        if (text.size() > kFileLimit) return QStringLiteral("файл стал бы больше %1 КБ").arg(kFileLimit / 1024);
        return FileAccess::replace(path, text, FileAccess::Links::Follow, FileAccess::Keep::PlayersFile);
    });
}

}  // namespace virsella::ui
