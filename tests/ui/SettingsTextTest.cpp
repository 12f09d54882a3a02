// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as the game reads and writes it: one value changes, every
// other line of the player's stays, and a linked file stays a link.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "QtPrinters.h"
#include "settings/Preferences.h"
#include "settings/SettingsText.h"

namespace virsella::test {
namespace {

TEST(SettingsText, OneValueChangesAndEveryOtherLineStays) {
    struct Case {
        const char* before;
        const char* after;  // with table/scale set to 150
    };
    const Case cases[] = {
        {"", "[table]\nscale=150\n"},
        {"[table]\nscale=200\n", "[table]\nscale=150\n"},
        {"; my scale\n[table]\n  scale = 200  \nfourColour=true\n", "; my scale\n[table]\nscale=150\nfourColour=true\n"},
        {"[table]\nfourColour=true\n\n# mine\n[other]\nscale=7\n", "[table]\nfourColour=true\nscale=150\n\n# mine\n[other]\nscale=7\n"},
        {"[other]\nscale=7", "[other]\nscale=7\n\n[table]\nscale=150\n"},
        {"[table]\r\nscale=200\r\n", "[table]\r\nscale=150\r\n"},
        {"[table]\n;scale=100\n", "[table]\nscale=150\n;scale=100\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::withSetting(c.before, "table", "scale", "150"), QByteArray(c.after)) << c.before;
        EXPECT_EQ(ui::settingOf(c.after, "table", "scale"), QByteArray("150")) << c.after;
    }
    EXPECT_EQ(ui::settingOf("[other]\nscale=7\n", "table", "scale"), std::nullopt);
    EXPECT_EQ(ui::settingOf("[table]\n;scale=7\n", "table", "scale"), std::nullopt);
}

// A player who keeps the settings elsewhere and links them: saving a choice
// replaces the file the link leads to, with the player's comments, and the
// link stays.
TEST(SettingsText, ALinkedSettingsFileKeepsThePlayersLines) {
    const QString path = ui::Preferences::filePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QTemporaryDir elsewhere;
    const QString mine = QDir(elsewhere.path()).filePath("virsella.conf");
    {
        QFile file(mine);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("# my game\n[table]\nscale=200\n\n; keep this\n");
    }
    QFile::remove(path);
    ASSERT_TRUE(QFile::link(mine, path));
    ui::Preferences::setScalePercent(150);
    ui::Preferences::setSwitch("fourColour", true);
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    QFile file(mine);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("# my game\n[table]\nscale=150\nfourColour=true\n\n; keep this\n"));
    EXPECT_EQ(ui::Preferences::scalePercent(), 150);
    EXPECT_TRUE(ui::Preferences::switchOn("fourColour"));
    QFile::remove(path);
}

// A save killed mid-way leaves its temporary beside the settings file; the
// next start clears it away, and nothing else.
TEST(SettingsText, StaleTemporariesOfTheSettingsGoAtStart) {
    const QDir folder = QFileInfo(ui::Preferences::filePath()).dir();
    ASSERT_TRUE(folder.mkpath("."));
    const QStringList names = {".virsella.conf.virsella-new-A1b2C3", "virsella.conf.bak"};
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    }
    ui::Preferences::removeStaleTemporaries();
    EXPECT_FALSE(QFile::exists(folder.filePath(names[0])));
    EXPECT_TRUE(QFile::exists(folder.filePath(names[1])));
    QFile::remove(folder.filePath(names[1]));
}

}  // namespace
}  // namespace virsella::test
