#pragma once
// What the game remembers for the player between runs, in the user's settings
// (~/.config/virsella/virsella.conf), never in the game folder: the table's
// scale, the four-colour deck, smooth moves, the status line, a quiet refusal
// and full screen. A settings file that is not a regular file of at most
// kFileLimit bytes is never opened: the game starts with its defaults and
// leaves the file as it is.

#include <QByteArray>
#include <QString>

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

    // 100, 150, 200 or kFit; 100 unless the player chose otherwise.
    static int scalePercent();
    static void setScalePercent(int percent);
    // The four-colour deck; off unless the player chose it.
    static bool fourColour();
    static void setFourColour(bool on);
    // Cards that glide to their places; off unless the player chose it.
    static bool smoothMoves();
    static void setSmoothMoves(bool on);
    // The line under the table with the clock and the verdict; off unless chosen.
    static bool statusLine();
    static void setStatusLine(bool on);
    // A refused move told without a box; off unless chosen.
    static bool quietRefusal();
    static void setQuietRefusal(bool on);
    // The window over the whole screen; off unless chosen.
    static bool fullScreen();
    static void setFullScreen(bool on);

private:
    // Sets one value of the table's section; the file's other lines stay.
    static void store(const QByteArray& key, const QByteArray& value);
};

}  // namespace virsella::ui
