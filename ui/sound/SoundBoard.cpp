// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundBoard.h"

#include "SoundPlayer.h"

namespace virsella::ui {

namespace {
constexpr Sound kOrder[] = {Sound::sndMove, Sound::sndShuh, Sound::sndWin, Sound::sndLose};
}  // namespace

SoundBoard::SoundBoard(QObject* parent) : QObject(parent) {
    for (const Sound sound : kOrder) {
        auto* player = new SoundPlayer(QString::fromUtf8(soundFileName(sound).data(), soundFileName(sound).size()), this);
        player->setObjectName(QString::fromUtf8(soundPlayerName(sound).data(), soundPlayerName(sound).size()));
        players_[static_cast<std::size_t>(sound)] = player;
    }
}

void SoundBoard::open() {
    for (const Sound sound : kOrder) player(sound)->open();
}

void SoundBoard::play(Sound sound) { player(sound)->play(); }

SoundPlayer* SoundBoard::player(Sound sound) const { return players_[static_cast<std::size_t>(sound)]; }

}  // namespace virsella::ui
