#pragma once
// Runs the solver on a position away from the window's thread. A newer request,
// or cancel(), makes the older one stop and its answer is dropped.

#include <QObject>
#include <atomic>
#include <memory>
#include <string>

#include "Solver.h"
#include "TableState.h"

namespace virsella::ui {

class SolverTask : public QObject {
    Q_OBJECT
public:
    explicit SolverTask(QObject* parent = nullptr);
    ~SolverTask() override;

    void start(const TableState& table, const std::string& deck);
    void cancel();
    bool running() const { return running_; }

signals:
    void solved(const virsella::Solution& solution);

private:
    std::shared_ptr<std::atomic<bool>> cancel_;
    unsigned serial_ = 0;
    bool running_ = false;
};

}  // namespace virsella::ui
