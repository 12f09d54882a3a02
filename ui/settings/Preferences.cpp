// SPDX-License-Identifier: GPL-3.0-or-later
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


}  // namespace

QString Preferences::filePath() {
#ifdef Q_OS_WIN
    // Beside the game's other files, in its folder.
    return QDir::current().absoluteFilePath(QStringLiteral("virsella.conf"));
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/virsella/virsella.conf");
#endif
}

void Preferences::removeStaleTemporaries() { FileAccess::removeStaleTemporaries(filePath()); }

Preferences::Choices Preferences::read() {
    // Read whole only when it is a regular file of a settings file's size (a FIFO would block).
    const FileAccess::Read file = FileAccess::read(filePath(), kFileLimit);
    Choices choices;
    if (!file.ok()) return choices;
    bool number = false;
    const int percent = settingOf(file.bytes, kSection, "scale").value_or("100").toInt(&number);
    // Not a number is no choice: never read as 0, which fits the table to the window.
    if (number && std::find(std::begin(kScales), std::end(kScales), percent) != std::end(kScales))
        choices.scalePercent = percent;
    choices.text = file.bytes;
    return choices;
}

bool Preferences::Choices::on(const QByteArray& key, bool byDefault) const {
    const std::optional<QByteArray> value = settingOf(text, kSection, key);
    if (!value) return byDefault;
    return *value == "true" || *value == "1";
}

int Preferences::scalePercent() { return read().scalePercent; }
bool Preferences::switchOn(const QByteArray& key, bool byDefault) { return read().on(key, byDefault); }
std::optional<QString> Preferences::setScalePercent(int percent) { return store("scale", QByteArray::number(percent)); }
std::optional<QString> Preferences::setSwitch(const QByteArray& key, bool on) { return store(key, on ? "true" : "false"); }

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
