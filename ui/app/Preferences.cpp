#include "Preferences.h"

#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <iterator>
#include <memory>

#include "FileAccess.h"

namespace virsella::ui {

namespace {
const QString kScaleKey = QStringLiteral("table/scale");
const QString kFourColourKey = QStringLiteral("table/fourColour");

// The settings file, or nothing when it is no regular file of a settings
// file's size: QSettings would block on a FIFO and read a huge file whole.
std::unique_ptr<QSettings> settings() {
    const QString path = Preferences::filePath();
    const FileAccess::Read check = FileAccess::read(path, Preferences::kFileLimit, FileAccess::Part::Nothing);
    if (!check.ok() && check.status != FileAccess::Read::Status::Missing) return nullptr;
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}
}  // namespace

QString Preferences::filePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/virsella/virsella.conf");
}

int Preferences::scalePercent() {
    const auto stored = settings();
    const int percent = stored ? stored->value(kScaleKey, 100).toInt() : 100;
    return std::find(std::begin(kScales), std::end(kScales), percent) != std::end(kScales) ? percent : 100;
}

void Preferences::setScalePercent(int percent) {
    if (const auto stored = settings()) stored->setValue(kScaleKey, percent);
}

bool Preferences::fourColour() {
    const auto stored = settings();
    return stored && stored->value(kFourColourKey, false).toBool();
}

void Preferences::setFourColour(bool on) {
    if (const auto stored = settings()) stored->setValue(kFourColourKey, on);
}

}  // namespace virsella::ui
