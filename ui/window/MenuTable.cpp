// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuTable.h"

#include <array>

namespace virsella::ui {

namespace {

using Kind = MenuRow::Kind;

constexpr MenuRow kRows[] = {
    {0, Kind::Menu, "File", "&Игра"},
    {1, Kind::Plain, "New", "&Новая игра", Qt::Key_F2, Command::New},
    {1, Kind::Plain, "ChangeR", "&Расклад...", Qt::Key_F3, Command::ChangeR},
    {1, Kind::Separator, "bar4", ""},
    {1, Kind::Plain, "Hi", "С&татистика...", Qt::Key_F4, Command::Hi},
    {1, Kind::Separator, "bar", ""},
    {1, Kind::Submenu, "Options", "&Параметры"},
    {2, Kind::Plain, "ChDesk", "Руб&ашка...", {}, Command::ChDesk},
    {2, Kind::Toggle, "mnuSound", "&Звук", {}, Command::Sound},
    {1, Kind::Separator, "bar2", ""},
    {1, Kind::Plain, "Exit", "В&ыход", Qt::Key_F5, Command::Exit},
    {0, Kind::Menu, "mnuPlay", "&Ход"},
    {1, Kind::Plain, "mnuUndo", "&Отменить ход", Qt::CTRL | Qt::Key_Z, Command::Undo},
    {1, Kind::Plain, "mnuRedo", "По&вторить ход", Qt::CTRL | Qt::Key_Y, Command::Redo, 0, Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
    {1, Kind::Plain, "mnuHint", "&Подсказка", Qt::CTRL | Qt::Key_H, Command::Hint},
    {1, Kind::Plain, "mnuDemo", "Показать &решение", {}, Command::Demo},
    {1, Kind::Plain, "mnuPosition", "&Что на столе", Qt::Key_F6, Command::Position},
    {1, Kind::Separator, "bar6", ""},
    {1, Kind::Plain, "mnuReplay", "Сыграть расклад &заново", Qt::CTRL | Qt::Key_R, Command::Replay},
    {1, Kind::Plain, "mnuWinnableGame", "&Новая сходящаяся игра", {}, Command::WinnableGame},
    {1, Kind::Plain, "mnuWinnable", "&Сходящиеся расклады...", {}, Command::Winnable},
    {1, Kind::Separator, "bar7", ""},
    {1, Kind::Plain, "mnuAnalysis", "Р&азбор партии", {}, Command::Analysis},
    {1, Kind::Plain, "mnuJournal", "Подробная стат&истика...", {}, Command::Journal},
    {0, Kind::Menu, "mnuView", "&Вид"},
    {1, Kind::Submenu, "mnuScale", "&Масштаб"},
    {2, Kind::Choice, "mnuScale100", "&100 %", {}, Command::Scale100, 100},
    {2, Kind::Choice, "mnuScale150", "1&50 %", {}, Command::Scale150, 150},
    {2, Kind::Choice, "mnuScale200", "&200 %", {}, Command::Scale200, 200},
    {2, Kind::Choice, "mnuScaleFit", "По &размеру окна", {}, Command::ScaleFit, 0},
    {1, Kind::Toggle, "mnuFullScreen", "Во весь &экран", Qt::Key_F11, Command::FullScreen},
    {1, Kind::Separator, "bar8", ""},
    {1, Kind::Toggle, "mnuFourColour", "&Четырёхцветная колода", {}, Command::FourColour},
    {1, Kind::Toggle, "mnuSmoothMoves", "П&лавные ходы", {}, Command::SmoothMoves},
    {1, Kind::Toggle, "mnuStatusLine", "Строка &состояния", {}, Command::StatusLine},
    {1, Kind::Toggle, "mnuQuietRefusal", "Неверный ход без &окна", {}, Command::QuietRefusal},
    {0, Kind::Menu, "mnuHelp", "&?"},
    {1, Kind::Plain, "Help", "&Вызов справки", Qt::Key_F1, Command::Help},
    {1, Kind::Plain, "Story", "&History", {}, Command::Story},
    {1, Kind::Separator, "bar3", ""},
    {1, Kind::Plain, "mnuAbout", "&О программе...", {}, Command::About},
};

constexpr bool offersCommand(const MenuRow& row) {
    return row.kind == Kind::Plain || row.kind == Kind::Toggle || row.kind == Kind::Choice;
}

// Each command in exactly one row.
constexpr bool everyCommandOnce() {
    std::array<int, kCommandCount> seen{};
    for (const MenuRow& row : kRows)
        if (offersCommand(row)) ++seen[static_cast<std::size_t>(row.command)];
    for (const int count : seen)
        if (count != 1) return false;
    return true;
}
static_assert(everyCommandOnce(), "every command has one row of the menus");

}  // namespace

std::span<const MenuRow> menuRows() { return kRows; }

const MenuRow& rowOf(Command command) {
    for (const MenuRow& row : kRows)
        if (offersCommand(row) && row.command == command) return row;
    return kRows[0];  // never: every command has its row
}

}  // namespace virsella::ui
