// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryFont.h"

#include <QApplication>
#include <QFontDatabase>

namespace virsella::ui {

QString EntryFont::family(const QStringList& latinFamilies) {
    // The face the dialog was drawn with, then its free look-alike from Debian.
    for (const char* wanted : {"Comic Sans MS", "Comic Neue"})
        for (const QString& installed : latinFamilies)
            if (installed.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0) return installed;
    return {};
}

QFont EntryFont::font() {
    const QString chosen = family(QFontDatabase::families(QFontDatabase::Latin));
    QFont font = chosen.isEmpty() ? QApplication::font() : QFont(chosen);
    font.setPointSize(kPointSize);
    return font;
}

}  // namespace virsella::ui
