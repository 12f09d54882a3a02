// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the table answers in a real window: the time from a click to the
// end of the frame that shows its result (painted and sent to the display),
// and the frames of a glide, at one scale:
//   bench-glide SCALE [status]   (100, 200, or 0 for the table fitted to a large
//                                window; "status": with the status line and its verdict)
// Prints "click_ms" lines (one per click, cards jumping) and "frame_ms" lines
// (the time between the frames of each glide), then "glide_frames" per glide.
// Run it through bench/glide.sh, which starts an X server for it.

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Clock.h"
#include "ProgramState.h"
#include "settings/Preferences.h"
#include "play/Play.h"
#include "table/CardTable.h"
#include "table/PictureBox.h"
#include "window/MainWindow.h"
#include "window/MenuTable.h"

namespace {

// Times the window's frames: each update request, handled in full here, is
// one frame painted and flushed to the display.
class FrameClock : public QObject {
public:
    explicit FrameClock(QElapsedTimer& clock) : clock_(clock) {}
    std::vector<qint64> ends;  // nanoseconds, at the end of each frame

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest || inside_) return false;
        inside_ = true;
        QCoreApplication::sendEvent(watched, event);
        inside_ = false;
        ends.push_back(clock_.nsecsElapsed());
        return true;
    }

private:
    QElapsedTimer& clock_;
    bool inside_ = false;
};

double ms(qint64 ns) { return static_cast<double>(ns) / 1e6; }

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int scale = argc > 1 ? std::atoi(argv[1]) : 100;
    virsella::ProgramState program;
    virsella::SystemClock clock;
    virsella::ui::MainWindow window(program, clock);
    window.setScalePercent(scale);
    if (argc > 2 && std::strcmp(argv[2], "status") == 0) window.setSwitch(virsella::ui::Command::StatusLine, true);
    if (scale == virsella::ui::Preferences::kFit) window.resize(1260, 980);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    QElapsedTimer elapsed;
    elapsed.start();
    FrameClock frames(elapsed);
    // Qt asks for a frame through the window or its top-level widget.
    window.windowHandle()->installEventFilter(&frames);
    window.installEventFilter(&frames);
    virsella::ui::CardTable* table = window.table();
    const auto settle = [] {
        for (int i = 0; i < 5; ++i) QTest::qWait(20);
    };

    // Cards jumping: each stock click, from the click to the frame that shows it.
    for (int round = 0; round < 3; ++round) {
        program.DealNo = 1998 + round;
        window.play()->startDeal();
        settle();
        for (int click = 0; click < 25; ++click) {
            frames.ends.clear();
            const qint64 start = elapsed.nsecsElapsed();
            QTest::mouseClick(table->stock(), Qt::LeftButton, {}, QPoint(20, 20));
            while (frames.ends.empty()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            std::printf("click_ms %.3f\n", ms(frames.ends.front() - start));
            settle();
        }
    }

    // Cards gliding: the frames of each stock click's glide.
    table->setSmoothMoves(true);
    for (int round = 0; round < 3; ++round) {
        program.DealNo = 40 + round;
        window.play()->startDeal();
        settle();
        for (int click = 0; click < 20; ++click) {
            QTest::mouseClick(table->stock(), Qt::LeftButton, {}, QPoint(20, 20));
            frames.ends.clear();
            const qint64 start = elapsed.nsecsElapsed();
            while (table->gliding()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QTest::qWait(30);
            qint64 last = start;
            for (const qint64 end : frames.ends) {
                std::printf("frame_ms %.3f\n", ms(end - last));
                last = end;
            }
            std::printf("glide_frames %zu\n", frames.ends.size());
        }
    }
    return 0;
}
