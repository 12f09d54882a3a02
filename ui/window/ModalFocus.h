// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A box keeps the keyboard while it waits. Where the desktop gives the focus
// to the window a box blocks (a Wayland compositor told nothing of the box,
// after a click on the game's window), the box is raised and asks for the
// focus back at once; on a desktop that let it be minimised, that brings it
// back. The player's next key answers the box, never the blocked window.

#include <QObject>

class QWindow;

namespace virsella::ui {

class ModalFocus : public QObject {
    Q_OBJECT
public:
    explicit ModalFocus(QObject* parent);

private:
    void focusMoved(QWindow* now);
};

}  // namespace virsella::ui
