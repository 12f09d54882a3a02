#pragma once
// Prints, when a window is first painted, the wall clock in nanoseconds and the
// resident memory, then ends the program. The bench script subtracts the time it
// started the process.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

class StartupProbe : public QObject {
public:
    explicit StartupProbe(QWidget* window) { window->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            paintedAt_ = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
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
