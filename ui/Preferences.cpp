#include "Preferences.h"

#include <QSettings>
#include <algorithm>
#include <iterator>
#include <memory>

namespace virsella::ui {

namespace {
const QString kScaleKey = QStringLiteral("table/scale");

std::unique_ptr<QSettings> settings() {
    return std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("virsella"), QStringLiteral("virsella"));
}
}  // namespace

int Preferences::scalePercent() {
    const int stored = settings()->value(kScaleKey, 100).toInt();
    return std::find(std::begin(kScales), std::end(kScales), stored) != std::end(kScales) ? stored : 100;
}

void Preferences::setScalePercent(int percent) { settings()->setValue(kScaleKey, percent); }

}  // namespace virsella::ui
