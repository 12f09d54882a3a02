// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowScale.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>

#include "ScreenFit.h"
#include "settings/Preferences.h"
#include "table/CardTable.h"

namespace virsella::ui {

WindowScale::WindowScale(QMainWindow& window, CardTable& table, QScrollArea& area, Check check)
    : window_(window), table_(table), area_(area), check_(std::move(check)) {}

void WindowScale::choose(int percent) {
    chosen_ = percent;
    fittingScreen_ = false;
    show(percent);
}

void WindowScale::remember(int percent) {
    choose(percent);
    fittingScreen_ = true;
    fitScreen(false);
}

void WindowScale::show(int percent) {
    shown_ = percent;
    check_(percent);
    fitting_ = percent == Preferences::kFit;
    table_.setCentred(fitting_ || fullScreen_);
    if (fitting_) {
        fitTable();
        return;
    }
    table_.setScale(percent / 100.0);
    refit();
}

void WindowScale::refit() {
    if (fitting_ || fullScreen_ || window_.isMaximized()) return;
    // The window fits the table, as far as the screen allows.
    QSize size = windowSizeAt(shown_);
    if (shown_ != 100) {
        if (const QScreen* screen = window_.screen())
            size = size.boundedTo(screen->availableGeometry().size() - frameExtent());
    }
    window_.resize(size);
}

QSize WindowScale::windowSizeAt(int percent) const {
    const QStatusBar* line = window_.findChild<QStatusBar*>();
    const int below = line != nullptr && line->isVisibleTo(&window_) ? line->sizeHint().height() : 0;
    return CardTable::tableSize(percent / 100.0) + QSize(0, window_.menuBar()->sizeHint().height() + below);
}

QSize WindowScale::frameExtent() const {
    const QSize framed = window_.frameGeometry().size() - window_.geometry().size();
    // Not framed yet: as a desktop is likely to frame it.
    return framed.isEmpty() ? ScreenFit::likelyFrame(window_.fontMetrics().height() + 16) : framed;
}

void WindowScale::fitScreen(bool mayGrow) {
    const QScreen* screen = window_.screen();
    if (!fittingScreen_ || chosen_ == Preferences::kFit || screen == nullptr) return;
    // Full screen: the whole screen is the window's, with no frame.
    const int fits = ScreenFit::largest(chosen_, fullScreen_ ? screen->geometry().size() : screen->availableGeometry().size(),
                                        fullScreen_ ? QSize(0, 0) : frameExtent(),
                                        [this](int percent) { return windowSizeAt(percent); });
    // For this run only: the player's choice stays as it was chosen.
    if (fits < shown_ || (mayGrow && fits > shown_)) show(fits);
}

void WindowScale::fitTable() {
    // Proportions kept, never below the game's own size.
    const QSize room = area_.viewport()->size();
    const QSize own = CardTable::tableSize(1.0);
    const double scale = std::max(1.0, std::min(double(room.width()) / own.width(), double(room.height()) / own.height()));
    // Every step of a drag comes here; the cards are laid anew only when their size changes.
    if (scale != table_.scale()) table_.setScale(scale);
    // Larger, it fills the window exactly; at its own size, a smaller window scrolls.
    table_.setMinimumSize(scale > 1.0 ? QSize(0, 0) : CardTable::reachSize(1.0));
}

double WindowScale::dialogScale() const { return fitting_ ? 1.0 : table_.scale(); }

void WindowScale::setFullScreen(bool on) {
    fullScreen_ = on;
    table_.setCentred(fitting_ || fullScreen_);
    // The room changes: a remembered scale takes what the screen now holds.
    fitScreen(true);
}

void WindowScale::resized() {
    if (fitting_) fitTable();
}

void WindowScale::moved() {
    // The desktop has framed the window, or it stands on another screen now.
    fitScreen(false);
}

void WindowScale::screenChanged() {
    fittingScreen_ = true;
    fitScreen(true);
}

}  // namespace virsella::ui
