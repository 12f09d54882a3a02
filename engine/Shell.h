// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the engine does to the world outside it: pictures, the title and
// sound requests. It never asks the player anything. The window implements
// this; every operation has a default that does nothing, so an engine without a
// window can simply use a plain Shell.

#include <string>
#include <string_view>

namespace virsella {

enum class Sound { sndMove, sndShuh, sndWin, sndLose };

// The player's name ("sndMove", ...) and the wave file it is bound to.
std::string_view soundPlayerName(Sound sound);
std::string_view soundFileName(Sound sound);

class Shell {
public:
    virtual ~Shell() = default;

    // Card pictures, named by card code; positions in twips.
    virtual void moveCard(std::string_view /*code*/, int /*left*/, int /*top*/) {}
    virtual void cardToFront(std::string_view /*code*/) {}
    virtual void cardToBack(std::string_view /*code*/) {}

    // The stock picture Back.
    virtual void showBack() {}
    virtual void hideBack() {}
    virtual void backToFront() {}

    virtual void setTitle(const std::string& /*title*/) {}
    virtual void playSound(Sound /*sound*/) {}
};

}  // namespace virsella
