// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewSwitches.h"

namespace virsella::ui {

namespace {

constexpr ViewSwitch kSwitches[] = {
    {Command::FullScreen, &Preferences::Choices::fullScreen, &Preferences::setFullScreen},
    {Command::FourColour, &Preferences::Choices::fourColour, &Preferences::setFourColour},
    {Command::SmoothMoves, &Preferences::Choices::smoothMoves, &Preferences::setSmoothMoves},
    {Command::StatusLine, &Preferences::Choices::statusLine, &Preferences::setStatusLine},
    {Command::QuietRefusal, &Preferences::Choices::quietRefusal, &Preferences::setQuietRefusal},
};

}  // namespace

std::span<const ViewSwitch> viewSwitches() { return kSwitches; }

}  // namespace virsella::ui
