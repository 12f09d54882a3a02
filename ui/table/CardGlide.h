// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cards that glide to their places rather than jump. The moves of one action
// set off together and arrive together, in kMilliseconds; switched off, every
// picture jumps at once, as the game always did.

#include <QHash>
#include <QObject>
#include <QPoint>
#include <functional>

class QVariantAnimation;

namespace virsella::ui {

class PictureBox;

class CardGlide : public QObject {
    Q_OBJECT
public:
    static constexpr int kMilliseconds = 200;
    // Where a picture belongs now, in the table's pixels.
    using Home = std::function<QPoint(PictureBox*)>;

    CardGlide(Home home, QObject* parent);

    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    bool running() const { return !from_.isEmpty(); }

    // The picture sets off from where it is shown now towards its home, with
    // every other move of the same action; switched off, it is there at once.
    void sendHome(PictureBox* picture);
    // The picture is at its home now, whatever glide it was in.
    void jumpHome(PictureBox* picture);
    // Every picture under way arrives at once.
    void finish();

private:
    void start();
    void step(double progress);

    Home home_;
    bool enabled_ = false;
    QHash<PictureBox*, QPoint> from_;  // pictures under way, from the pixels they started at
    QVariantAnimation* animation_ = nullptr;
};

}  // namespace virsella::ui
