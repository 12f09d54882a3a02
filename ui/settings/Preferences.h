// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game remembers for the player between runs, in the user's settings
// (~/.config/virsella/virsella.conf), never in the game folder: the table's
// scale and the Вид menu's switches (each under its own key, named by
// ui/window/ViewSwitches). A settings file that is not a regular file of at most
// kFileLimit bytes is never opened: the game starts with its defaults and
// leaves the file as it is. The setters say why a choice could not be kept.

#include <QByteArray>
#include <QString>
#include <optional>

namespace virsella::ui {

class Preferences {
public:
    // The scale in percent; kFit: the table fills the window.
    static constexpr int kFit = 0;
    static constexpr int kScales[] = {100, 150, 200, kFit};
    static constexpr qint64 kFileLimit = 64 * 1024;

    static QString filePath();
    // Clears away what a save killed mid-way left beside the settings file.
    static void removeStaleTemporaries();

    // Every choice the file keeps, from one reading of it (the game's start).
    struct Choices {
        int scalePercent = 100;
        QByteArray text;  // the file as read, for the switches
        // A switch: on when the file says "true" (or "1"), off when it says
        // anything else, `byDefault` when it says nothing.
        bool on(const QByteArray& key, bool byDefault = false) const;
    };
    static Choices read();

    // 100, 150, 200 or kFit; 100 unless the player chose otherwise.
    static int scalePercent();
    static std::optional<QString> setScalePercent(int percent);
    // A switch kept under `key`, as read() gives it.
    static bool switchOn(const QByteArray& key, bool byDefault = false);
    static std::optional<QString> setSwitch(const QByteArray& key, bool on);

    // Why a settings file that is there cannot be taken (not a regular file,
    // larger than kFileLimit, unreadable), or nothing.
    static std::optional<QString> problem();

private:
    // Sets one value of the table's section; the file's other lines stay.
    // Nothing is written, and the reason given, for a file the game cannot
    // read, would make too large, or must leave as the player made it (read
    // only, another user's), and where the file or its folder cannot be written.
    static std::optional<QString> store(const QByteArray& key, const QByteArray& value);
};

}  // namespace virsella::ui
