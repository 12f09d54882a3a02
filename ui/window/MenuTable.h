// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu bar as data: every command the window offers, and the rows that
// place it in its menu with its caption, access letter and key.

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <span>

namespace virsella::ui {

// The Вид menu's switches, each on or off and kept between runs: a new one is
// a name here, a row of the menus (MenuTable.cpp) and a row of the switches
// (ViewSwitches.cpp: its settings key, its default and what it does). The
// compiler and ViewSwitches' own check catch any one forgotten.
#define VIRSELLA_VIEW_SWITCHES(X) X(FullScreen) X(FourColour) X(SmoothMoves) X(StatusLine) X(QuietRefusal)

// Every command of the menus; the window finds its action by this value.
// (MainWindow.h declares it without its values, so adding one recompiles only
// what uses them.)
#define VIRSELLA_COMMAND_NAME(name) name,
enum class Command : int {
    New, ChangeR, Hi, ChDesk, Sound, Exit,       // Игра
    Undo, Redo, Hint, Demo, Position, Replay, WinnableGame, Winnable, Analysis, Journal,  // Ход
    Scale100, Scale150, Scale200, ScaleFit,     // Вид → Масштаб
    Help, Story, About,                         // ?
    VIRSELLA_VIEW_SWITCHES(VIRSELLA_COMMAND_NAME)  // Вид
    Count
};
#undef VIRSELLA_COMMAND_NAME
inline constexpr int kCommandCount = static_cast<int>(Command::Count);

struct MenuRow {
    enum class Kind {
        Menu,       // a menu on the bar (level 0)
        Submenu,    // a submenu; the level 2 rows below it are its items
        Separator,
        Plain,      // a command
        Toggle,     // a command with a check mark that each choice turns over
        Choice,     // one of a group of which one is checked
    };
    int level;            // 0 the bar, 1 a menu, 2 the submenu above
    Kind kind;
    const char* name;     // the object name
    const char* caption;  // "&" before the access letter; "" for a separator
    QKeyCombination key = {};
    Command command = Command::New;  // Plain, Toggle and Choice
    int choice = 0;                  // Choice: its value (the scale in percent; 0 fits the window)
    QKeyCombination otherKey = {};   // a second key for the same command, or none

    // The keys, the first shown in the menu; none for a row without one.
    QList<QKeySequence> shortcuts() const {
        QList<QKeySequence> keys;
        for (const QKeyCombination k : {key, otherKey})
            if (k != QKeyCombination()) keys << QKeySequence(k);
        return keys;
    }
};

std::span<const MenuRow> menuRows();
// The row that offers a command.
const MenuRow& rowOf(Command command);

}  // namespace virsella::ui
