// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmAbout: title, version and the turning beacon.

#include "GameDialog.h"

class QLabel;
class QPushButton;
class QTimer;

namespace virsella {
struct ProgramState;
}

namespace virsella::ui {

class AboutBox : public GameDialog {
    Q_OBJECT
public:
    // The beacon's pace: a tick every 16 ms, as fast as the platform the game
    // was made for could deliver (a 1 ms timer here would spin it into a blur).
    static constexpr int kTickMilliseconds = 16;

    AboutBox(ProgramState& program, QWidget* owner, double scale = 1.0);

    QLabel* picture() const { return picture_; }
    QTimer* timer() const { return timer_; }
    // The cell Picture0 shows now, or -1 before the first tick.
    int shownCell() const { return shownCell_; }

private:
    void Timer1_Timer();

    ProgramState& program_;
    QLabel* picture_ = nullptr;
    QTimer* timer_ = nullptr;
    int shownCell_ = -1;
};

}  // namespace virsella::ui
