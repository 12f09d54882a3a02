// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs work such as the solver away from the window's thread. A newer start, or
// cancel(), makes the older work stop and its answer is dropped, so the window
// only ever hears about the position in front of the player.

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <memory>

namespace virsella::ui {

class BackgroundTask : public QObject {
    Q_OBJECT
public:
    explicit BackgroundTask(QObject* parent = nullptr);
    ~BackgroundTask() override;

    // `work` runs on the thread pool and may look at its cancel flag; `done`
    // gets the result on the window's thread.
    template <typename Result>
    void start(std::function<Result(const std::atomic<bool>*)> work, std::function<void(const Result&)> done);
    void cancel();
    bool running() const { return running_; }

private:
    std::shared_ptr<std::atomic<bool>> cancel_;
    unsigned serial_ = 0;
    bool running_ = false;
};

template <typename Result>
void BackgroundTask::start(std::function<Result(const std::atomic<bool>*)> work, std::function<void(const Result&)> done) {
    cancel();
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    const unsigned serial = ++serial_;
    running_ = true;
    QPointer<BackgroundTask> self(this);
    auto flag = cancel_;
    QThreadPool::globalInstance()->start([self, flag, serial, work = std::move(work), done = std::move(done)] {
        Result result = work(flag.get());
        if (flag->load()) return;
        // Back on the window's thread; a task that is gone or has moved on drops it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, serial, result = std::move(result), done] {
                if (!self || self->serial_ != serial) return;
                self->running_ = false;
                done(result);
            },
            Qt::QueuedConnection);
    });
}

}  // namespace virsella::ui
