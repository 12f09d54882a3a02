// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (standard buttons, the context menus of text boxes and of the
// help window) in Russian, from Qt's translation files.

#include <QString>

class QCoreApplication;

namespace virsella::ui {

class Translations {
public:
    // Qt's folder of translation files.
    static QString qtFolder();
    // Loads "qtbase_ru" from the folder and installs it. False when it is not
    // there; the game then runs with Qt's English texts but for its own boxes.
    static bool install(QCoreApplication& app, const QString& folder = qtFolder());
};

}  // namespace virsella::ui
