#pragma once
// What the game remembers for the player between runs, in the user's settings
// (QSettings, the platform's usual place), never in the game folder: only the
// table's scale.

namespace virsella::ui {

class Preferences {
public:
    static constexpr int kScales[] = {100, 150, 200};

    // 100, 150 or 200; 100 unless the player chose otherwise.
    static int scalePercent();
    static void setScalePercent(int percent);
};

}  // namespace virsella::ui
