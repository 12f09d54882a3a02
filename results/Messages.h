// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the results speak to the player: the game's modal message boxes, titled
// "Пасьянс". The window shows them; a test may record them. Texts are UTF-8.

#include <string>

namespace virsella {

class Messages {
public:
    virtual ~Messages() = default;
    // OK alone, information icon.
    virtual void information(const std::string& text) = 0;
    // Yes and No, question icon, Yes the default. True for Yes.
    virtual bool question(const std::string& text) = 0;
};

}  // namespace virsella
