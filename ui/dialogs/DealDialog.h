// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmChange: the player types a deal number.

#include "GameDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace virsella {
struct ProgramState;
}

namespace virsella::ui {

class DealDialog : public GameDialog {
    Q_OBJECT
public:
    // The interface's font the dialog is drawn for (Qt's own default); a
    // player's larger font grows the dialog with it.
    static constexpr double kDrawnForPoints = 9.0;

    DealDialog(ProgramState& program, QWidget* owner, double scale = 1.0);

    QLineEdit* entry() const { return rskl_; }
    QPushButton* okButton() const { return ok_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OK1_Click();

    ProgramState& program_;
    QLabel* label_ = nullptr;
    QLineEdit* rskl_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace virsella::ui
