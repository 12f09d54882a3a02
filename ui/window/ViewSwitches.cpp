#include "ViewSwitches.h"

#include "settings/Preferences.h"

namespace virsella::ui {

namespace {

constexpr ViewSwitch kSwitches[] = {
    {Command::FullScreen, &Preferences::fullScreen, &Preferences::setFullScreen},
    {Command::FourColour, &Preferences::fourColour, &Preferences::setFourColour},
    {Command::SmoothMoves, &Preferences::smoothMoves, &Preferences::setSmoothMoves},
    {Command::StatusLine, &Preferences::statusLine, &Preferences::setStatusLine},
    {Command::QuietRefusal, &Preferences::quietRefusal, &Preferences::setQuietRefusal},
};

}  // namespace

std::span<const ViewSwitch> viewSwitches() { return kSwitches; }

}  // namespace virsella::ui
