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
    const int percent = stored("scale").value_or("100").toInt();
    return std::find(std::begin(kScales), std::end(kScales), percent) != std::end(kScales) ? percent : 100;
}

void Preferences::setScalePercent(int percent) { store("scale", QByteArray::number(percent)); }

bool Preferences::fourColour() { return storedSwitch("fourColour"); }

bool Preferences::smoothMoves() { return storedSwitch("smoothMoves"); }

void Preferences::setSmoothMoves(bool on) { store("smoothMoves", on ? "true" : "false"); }

void Preferences::setFourColour(bool on) { store("fourColour", on ? "true" : "false"); }

bool Preferences::statusLine() { return storedSwitch("statusLine"); }

void Preferences::setStatusLine(bool on) { store("statusLine", on ? "true" : "false"); }

bool Preferences::quietRefusal() { return storedSwitch("quietRefusal"); }

void Preferences::setQuietRefusal(bool on) { store("quietRefusal", on ? "true" : "false"); }

bool Preferences::fullScreen() { return storedSwitch("fullScreen"); }

void Preferences::setFullScreen(bool on) { store("fullScreen", on ? "true" : "false"); }

void Preferences::store(const QByteArray& key, const QByteArray& value) {
    // Written by the game itself, so the player's own lines stay, and through
    // a link to the file it leads to, which is replaced atomically.
    const QString path = filePath();
    const FileAccess::Read file = FileAccess::read(path, kFileLimit);
    if (!file.ok() && file.status != FileAccess::Read::Status::Missing) return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    FileAccess::replace(path, withSetting(file.bytes, kSection, key, value));
}

}  // namespace virsella::ui
