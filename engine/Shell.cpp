// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shell.h"

namespace virsella {

std::string_view soundPlayerName(Sound sound) {
    switch (sound) {
    case Sound::sndMove: return "sndMove";
    case Sound::sndShuh: return "sndShuh";
    case Sound::sndWin: return "sndWin";
    case Sound::sndLose: return "sndLose";
    }
    return {};
}

std::string_view soundFileName(Sound sound) {
    switch (sound) {
    case Sound::sndMove: return "Whoosh.wav";
    case Sound::sndShuh: return "Chimes.wav";
    case Sound::sndWin: return "Applause.wav";
    case Sound::sndLose: return "Glass.wav";
    }
    return {};
}

}  // namespace virsella
