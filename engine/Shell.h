#pragma once
// Everything the engine does to the world outside it. The window implements this;
// every operation has a default that does nothing, so an engine without a window
// can simply use a plain Shell.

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
    // Called as each call of Main or undo ends: the table, the deal or InPlay
    // may have changed.
    virtual void stateChanged() {}
    virtual void playSound(Sound /*sound*/) {}

    // Modal message boxes titled "Пасьянс": OK with the information icon, and
    // Yes/No with the question icon (Yes is the default). Texts are UTF-8.
    virtual void information(const std::string& /*text*/) {}
    virtual bool question(const std::string& /*text*/) { return false; }
};

}  // namespace virsella
