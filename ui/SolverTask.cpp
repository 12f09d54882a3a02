#include "SolverTask.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace virsella::ui {

SolverTask::SolverTask(QObject* parent) : QObject(parent) {}

SolverTask::~SolverTask() { cancel(); }

void SolverTask::start(const TableState& table, const std::string& deck) {
    cancel();
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    const unsigned serial = ++serial_;
    running_ = true;
    QPointer<SolverTask> self(this);
    auto flag = cancel_;
    QThreadPool::globalInstance()->start([self, flag, serial, table, deck] {
        const Solution solution = Solver::solvePosition(table, deck, flag.get());
        if (flag->load()) return;
        // Back on the window's thread; a task that is gone or has moved on drops it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self, serial, solution] {
                if (!self || self->serial_ != serial) return;
                self->running_ = false;
                emit self->solved(solution);
            },
            Qt::QueuedConnection);
    });
}

void SolverTask::cancel() {
    if (cancel_) cancel_->store(true);
    cancel_.reset();
    ++serial_;
    running_ = false;
}

}  // namespace virsella::ui
