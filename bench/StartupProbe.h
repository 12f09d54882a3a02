// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prints, when a window is first painted, the wall clock in nanoseconds and the
// resident memory, then ends the program. The bench script subtracts the time it
// started the process. Under callgrind it dumps the instructions counted from
// the start to that paint ("first paint"), and with
// VIRSELLA_BENCH_QUIT_AT_PAINT set it ends at once after that.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(what)
#endif

class StartupProbe : public QObject {
public:
    explicit StartupProbe(QWidget* window) { window->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            paintedAt_ = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
            CALLGRIND_DUMP_STATS_AT("first paint");
            if (std::getenv("VIRSELLA_BENCH_QUIT_AT_PAINT") != nullptr) std::_Exit(0);
            // Let the paint finish and the event loop settle before reading memory.
            QTimer::singleShot(200, [this] {
                std::printf("painted_ns %lld\nrss_kb %ld\n", paintedAt_, residentKb());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    static long residentKb() {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly)) return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
        return -1;
    }

    bool painted_ = false;
    long long paintedAt_ = 0;
};
