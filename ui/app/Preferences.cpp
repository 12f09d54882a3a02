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
}  // namespace

QString Preferences::filePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/virsella/virsella.conf");
}

int Preferences::scalePercent() {
    const int percent = stored("scale").value_or("100").toInt();
    return std::find(std::begin(kScales), std::end(kScales), percent) != std::end(kScales) ? percent : 100;
}

void Preferences::setScalePercent(int percent) { store("scale", QByteArray::number(percent)); }

bool Preferences::fourColour() {
    const QByteArray on = stored("fourColour").value_or("false");
    return on == "true" || on == "1";
}

void Preferences::setFourColour(bool on) { store("fourColour", on ? "true" : "false"); }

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
