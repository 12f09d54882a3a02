// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewSwitches.h"

#include "MainWindow.h"
#include "StatusLine.h"
#include "WindowScale.h"
#include "play/Play.h"
#include "table/CardTable.h"

namespace virsella::ui {

namespace {

constexpr ViewSwitch kSwitches[] = {
    {Command::FullScreen, "fullScreen", false,
     [](SwitchTargets& to, bool on) {
         to.scale.setFullScreen(on);
         if (on) {
             to.window.showFullScreen();
         } else if (to.window.isFullScreen()) {
             to.window.showNormal();
             // Started in full screen, the window has no size of its own to go back to.
             to.scale.refit();
         }
     }},
    {Command::FourColour, "fourColour", false, [](SwitchTargets& to, bool on) { to.table.setFourColour(on); }},
    {Command::SmoothMoves, "smoothMoves", false, [](SwitchTargets& to, bool on) { to.table.setSmoothMoves(on); }},
    {Command::StatusLine, "statusLine", false,
     [](SwitchTargets& to, bool on) {
         to.statusLine.setOn(on);
         // The window grows by the line, so the table keeps its room.
         to.scale.refit();
     }},
    {Command::QuietRefusal, "quietRefusal", false, [](SwitchTargets& to, bool on) { to.play.setQuietRefusal(on); }},
};

// Every switch of the list in MenuTable.h has its row here, once.
#define VIRSELLA_HAS_ROW(name) && rowsOf(Command::name) == 1
constexpr int rowsOf(Command command) {
    int rows = 0;
    for (const ViewSwitch& view : kSwitches) rows += view.command == command ? 1 : 0;
    return rows;
}
static_assert(true VIRSELLA_VIEW_SWITCHES(VIRSELLA_HAS_ROW), "every Вид switch has one row here");
#define VIRSELLA_ONE(name) +1
static_assert(std::size(kSwitches) == 0 VIRSELLA_VIEW_SWITCHES(VIRSELLA_ONE), "no row for anything but a Вид switch");
#undef VIRSELLA_ONE
#undef VIRSELLA_HAS_ROW

}  // namespace

std::span<const ViewSwitch> viewSwitches() { return kSwitches; }

const ViewSwitch* viewSwitch(Command command) {
    for (const ViewSwitch& view : kSwitches)
        if (view.command == command) return &view;
    return nullptr;
}

}  // namespace virsella::ui
