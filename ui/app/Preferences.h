#pragma once
// What the game remembers for the player between runs, in the user's settings
// (~/.config/virsella/virsella.conf), never in the game folder: only the
// table's scale. A settings file that is not a regular file of at most
// kFileLimit bytes is never opened: the game starts with its defaults and
// leaves the file as it is.

#include <QString>

namespace virsella::ui {

class Preferences {
public:
    static constexpr int kScales[] = {100, 150, 200};
    static constexpr qint64 kFileLimit = 64 * 1024;

    static QString filePath();

    // 100, 150 or 200; 100 unless the player chose otherwise.
    static int scalePercent();
    static void setScalePercent(int percent);
};

}  // namespace virsella::ui
