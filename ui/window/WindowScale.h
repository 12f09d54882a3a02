// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How big the table and its window are: the game's own size, 150 % or 200 %,
// with the window grown to fit; or the table fitted to the window. A scale
// remembered from a larger screen steps down, for the run, to one whose framed
// window the screen holds. Full screen centres the table (and fits it, when
// fitting is chosen).

#include <QSize>
#include <functional>

class QMainWindow;
class QScrollArea;

namespace virsella::ui {

class CardTable;

class WindowScale {
public:
    // `check` puts the menu's check mark on the scale shown.
    using Check = std::function<void(int percent)>;
    WindowScale(QMainWindow& window, CardTable& table, QScrollArea& area, Check check);

    // The player chose it now: it stands, a window larger than the screen scrolling.
    void choose(int percent);
    // Remembered from an earlier run: it gives way to a scale the screen holds.
    void remember(int percent);
    int shown() const { return shown_; }
    // The dialogs' scale: the table's, or their own size when the table is fitted.
    double dialogScale() const;

    void setFullScreen(bool on);
    // The window grows or shrinks to the table again (the line below it came or went).
    void refit();

    // What the window tells it.
    void resized();
    void moved();
    void screenChanged();

private:
    void show(int percent);
    void fitTable();
    QSize windowSizeAt(int percent) const;
    // What the desktop's frame adds to the window.
    QSize frameExtent() const;
    // The largest scale up to the chosen one that the screen holds;
    // `mayGrow`: back up to the choice where it fits again.
    void fitScreen(bool mayGrow);

    QMainWindow& window_;
    CardTable& table_;
    QScrollArea& area_;
    Check check_;
    int chosen_ = 100;  // the player's choice
    int shown_ = 100;   // what the table shows
    bool fitting_ = false;
    bool fittingScreen_ = false;  // a remembered choice, or one made on another screen: the screen may step it down
    bool fullScreen_ = false;
};

}  // namespace virsella::ui
