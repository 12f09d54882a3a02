// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's shell in the window: its picture operations act on the card
// table, its sound requests on the sound board, and its title goes to whoever
// shows it.

#include <QString>
#include <functional>
#include <optional>

#include "Shell.h"

namespace virsella::ui {

class CardTable;
class SoundBoard;

class TableShell : public Shell {
public:
    using ShowTitle = std::function<void(const QString&)>;
    TableShell(CardTable& table, SoundBoard& sounds, ShowTitle showTitle);

    void moveCard(std::string_view code, int left, int top) override;
    void cardToFront(std::string_view code) override;
    void cardToBack(std::string_view code) override;
    void showBack() override;
    void hideBack() override;
    void backToFront() override;
    // The title is kept until showTitle(): the engine writes it with every
    // card it deals, and the window shows the last of them once.
    void setTitle(const std::string& title) override;
    void playSound(Sound sound) override;
    void showTitle();

private:
    CardTable& table_;
    SoundBoard& sounds_;
    ShowTitle showTitle_;
    std::optional<QString> title_;
};

}  // namespace virsella::ui
