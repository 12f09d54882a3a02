// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays a winning line step by step at a pace the player can follow. Any click
// or key stops it (and does nothing else), and so does a box or dialog that
// opens.

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace virsella::ui {

class DemoPlayer : public QObject {
    Q_OBJECT
public:
    static constexpr int kStepMilliseconds = 400;

    using Step = std::function<void(const std::string&)>;
    explicit DemoPlayer(Step step, QObject* parent = nullptr);

    void play(std::vector<std::string> line);
    void stop();
    bool playing() const { return timer_.isActive(); }
    QTimer* timer() { return &timer_; }

signals:
    // The demo stopped: played out, or stopped by a key, a click or a command.
    void ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void next();

    Step step_;
    std::vector<std::string> line_;
    std::size_t at_ = 0;
    QTimer timer_;
};

}  // namespace virsella::ui
