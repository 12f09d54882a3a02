// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameHome.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <iostream>

#include "GameFolder.h"
#endif

namespace virsella::ui {

#ifdef Q_OS_WIN

namespace {

// Whether a file can be made here: the folder's access rules as Windows applies them.
bool writable(const QString& folder) {
    QTemporaryFile probe(folder + QStringLiteral("/.virsella-probe-XXXXXX"));
    return probe.open();
}

}  // namespace

bool GameHome::enter() {
    const QString beside = QCoreApplication::applicationDirPath();
    if (writable(beside)) return QDir::setCurrent(beside);
    // %LOCALAPPDATA%\Virsella.
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Virsella");
    const FolderPreparation prepared = prepareGameFolder(local.toStdWString(), beside.toStdWString(), [](const std::filesystem::path& name) {
        const std::wstring text = name.wstring();
        const auto endsWith = [&](const std::wstring& end) {
            return text.size() >= end.size() && _wcsicmp(text.c_str() + text.size() - end.size(), end.c_str()) == 0;
        };
        return endsWith(L".exe") || endsWith(L".dll") || endsWith(L".txt") || text == L"COPYING";
    });
    for (const std::string& skipped : prepared.skipped) std::cerr << "virsella: skipped: " << skipped << '\n';
    if (prepared.failure) {
        std::cerr << "virsella: " << *prepared.failure << '\n';
        return false;
    }
    return QDir::setCurrent(local);
}

#else

bool GameHome::enter() { return true; }

#endif

}  // namespace virsella::ui
