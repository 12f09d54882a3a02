// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmSelest: the player picks one of six card backs for the stock.

#include "GameDialog.h"
#include <array>
#include <functional>

class QPushButton;

namespace virsella {
struct ProgramState;
}

namespace virsella::ui {

class PictureBox;

class BackChooser : public GameDialog {
    Q_OBJECT
public:
    // A card back's file and decoded picture are never larger than these.
    static constexpr qint64 kFileLimit = 4 * 1024 * 1024;
    static constexpr int kPixelMegabytes = 32;

    using ApplyBack = std::function<void(const QPixmap&)>;
    BackChooser(ProgramState& program, ApplyBack applyBack, QWidget* owner, double scale = 1.0);

    static QString fileOfChoice(int choice);
    PictureBox* back(int choice) const { return backs_[static_cast<std::size_t>(choice - 1)]; }
    QWidget* frame(int choice) const { return frames_[static_cast<std::size_t>(choice - 1)]; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    // True when the frame of a choice shows the selection mark.
    bool isMarked(int choice) const;

private:
    void choose(int choice);
    void OK_Click();

    ProgramState& program_;
    ApplyBack applyBack_;
    std::array<QWidget*, 6> frames_{};
    std::array<PictureBox*, 6> backs_{};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace virsella::ui
