// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's folders of a test program: settings, data and state in
// temporary folders of its own, so its settings and kept deals never touch
// the player's. Made before the application, gone with the program.

#include <QFile>
#include <QTemporaryDir>

namespace virsella::test {

struct UserFolders {
    UserFolders() {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        qputenv("XDG_STATE_HOME", QFile::encodeName(data.path() + QStringLiteral("/state")));
    }
    QTemporaryDir settings;
    QTemporaryDir data;
};

}  // namespace virsella::test
