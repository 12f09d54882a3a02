// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results' messages as the game's boxes, owned by a window: how the deal
// in play (ui/play) asks the player something without knowing of dialogs.

#include "Messages.h"

class QWidget;

namespace virsella::ui {

class WindowMessages : public Messages {
public:
    explicit WindowMessages(QWidget& owner) : owner_(owner) {}

    void information(const std::string& text) override;
    bool question(const std::string& text) override;

private:
    QWidget& owner_;
};

}  // namespace virsella::ui
