// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardGlide.h"

#include <QTimer>
#include <QVariantAnimation>

#include "PictureBox.h"

namespace virsella::ui {

CardGlide::CardGlide(Home home, QObject* parent) : QObject(parent), home_(std::move(home)) {
    animation_ = new QVariantAnimation(this);
    animation_->setDuration(kMilliseconds);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) { step(value.toDouble()); });
    connect(animation_, &QVariantAnimation::finished, this, &CardGlide::finish);
}

void CardGlide::setEnabled(bool on) {
    finish();
    enabled_ = on;
}

void CardGlide::sendHome(PictureBox* picture) {
    if (!enabled_) {
        jumpHome(picture);
        return;
    }
    if (animation_->state() == QAbstractAnimation::Running) {
        // A move joins a glide under way: all set off again from where they are shown.
        animation_->stop();
        for (auto it = from_.begin(); it != from_.end(); ++it) it.value() = it.key()->pos();
    }
    if (!from_.contains(picture)) from_.insert(picture, picture->pos());
    // The other moves of the action come in the same call of the engine.
    QTimer::singleShot(0, this, &CardGlide::start);
}

void CardGlide::jumpHome(PictureBox* picture) {
    from_.remove(picture);
    picture->move(home_(picture));
}

void CardGlide::start() {
    if (from_.isEmpty() || animation_->state() == QAbstractAnimation::Running) return;
    animation_->start();
}

void CardGlide::step(double progress) {
    for (auto it = from_.cbegin(); it != from_.cend(); ++it) {
        const QPoint to = home_(it.key());
        it.key()->move(it.value() + (to - it.value()) * progress);
    }
}

void CardGlide::finish() {
    animation_->stop();
    const QList<PictureBox*> moving = from_.keys();
    from_.clear();
    for (PictureBox* picture : moving) picture->move(home_(picture));
}

}  // namespace virsella::ui
