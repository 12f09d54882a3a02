// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four sound players of the main window, one per effect.

#include <QObject>
#include <array>

#include "Shell.h"

namespace virsella::ui {

class SoundPlayer;

class SoundBoard : public QObject {
    Q_OBJECT
public:
    explicit SoundBoard(QObject* parent = nullptr);

    // Opens the players in the order sndMove, sndShuh, sndWin, sndLose. The audio
    // system is started only then, so a run with sound off never starts it.
    void open();
    void play(Sound sound);
    SoundPlayer* player(Sound sound) const;

private:
    std::array<SoundPlayer*, 4> players_{};
};

}  // namespace virsella::ui
