// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoPlayer.h"

#include <QApplication>
#include <QEvent>

namespace virsella::ui {

DemoPlayer::DemoPlayer(Step step, QObject* parent) : QObject(parent), step_(std::move(step)) {
    timer_.setInterval(kStepMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &DemoPlayer::next);
}

void DemoPlayer::play(std::vector<std::string> line) {
    stop();
    line_ = std::move(line);
    at_ = 0;
    if (line_.empty()) return;
    QCoreApplication::instance()->installEventFilter(this);
    timer_.start();
}

void DemoPlayer::stop() {
    if (!timer_.isActive()) return;
    timer_.stop();
    QCoreApplication::instance()->removeEventFilter(this);
    emit ended();
}

void DemoPlayer::next() {
    // Nothing is played under a box or a dialog: one that opens ends the demo.
    if (at_ >= line_.size() || QApplication::activeModalWidget() != nullptr) {
        stop();
        return;
    }
    const std::string step = line_[at_++];
    if (at_ == line_.size()) stop();  // the last step may end the deal and ask a question
    step_(step);
}

bool DemoPlayer::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        stop();
        return true;
    default:
        return false;
    }
}

}  // namespace virsella::ui
