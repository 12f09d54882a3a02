// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game's dialogs share: modal, owned by the main window, a fixed size
// in twips (or, given 0, the size of their layout), a close button but no
// minimise or maximise, and centred on the screen when they open. At a scale above 1 the dialog, its
// controls and its font grow by that factor.

#include <QDialog>

namespace virsella::ui {

class GameDialog : public QDialog {
    Q_OBJECT
public:
    GameDialog(QWidget* owner, const QString& objectName, const QString& caption, int widthTwips, int heightTwips,
               double scale);

    double scale() const { return scale_; }

protected:
    // A control's place and size from twips, at the dialog's scale.
    QRect place(int left, int top, int width, int height) const;
    // The dialog and every place in it grow by `factor` beyond the scale (its
    // font stays): room for the player's larger font.
    void grow(double factor);
    void showEvent(QShowEvent* event) override;

private:
    double scale_;
    double room_;  // the scale places are given at: the scale, grown for the font
    QSize twips_;
};

}  // namespace virsella::ui
