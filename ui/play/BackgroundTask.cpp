// SPDX-License-Identifier: GPL-3.0-or-later
#include "BackgroundTask.h"

namespace virsella::ui {

BackgroundTask::BackgroundTask(QObject* parent) : QObject(parent) {}

BackgroundTask::~BackgroundTask() { cancel(); }

void BackgroundTask::cancel() {
    if (cancel_) cancel_->store(true);
    cancel_.reset();
    ++serial_;
    running_ = false;
}

}  // namespace virsella::ui
