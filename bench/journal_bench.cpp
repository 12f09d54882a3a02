// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a journal of 100,000 lines and drawing the Подробная статистика
// dialog from it, timed five times:
//   bench-journal                 (offscreen; run by bench/after-the-deal.sh)
// The goal is at most 200 ms.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "Journal.h"
#include "dialogs/JournalDialog.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Virsella.log"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return 2;
        using Result = virsella::JournalEntry::Result;
        for (int i = 0; i < 100000; ++i) {
            const virsella::JournalEntry entry{"2026-12-13 14:05:31", std::to_string(i % 3601),
                                               i % 90 == 0 ? Result::Won : i % 7 == 0 ? Result::Abandoned : Result::Lost,
                                               i % 40, 29 + i % 5, i % 45 == 0, i % 3 == 0 ? 0u : 1u,
                                               i % 5 == 0 ? std::nullopt : std::optional<int>(30 + i % 600)};
            file.write(QByteArray::fromStdString(virsella::Journal::formatLine(entry)));
        }
    }
    std::vector<qint64> times;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer clock;
        clock.start();
        const virsella::Journal::Reading reading = virsella::Journal(path).read();
        virsella::ui::JournalDialog dialog(reading, nullptr);
        dialog.show();
        const QPixmap drawn = dialog.grab();
        times.push_back(clock.elapsed());
        if (reading.entries.size() != 100000 || drawn.isNull()) return 2;
    }
    std::sort(times.begin(), times.end());
    std::printf("journal of 100000 lines read and its dialog drawn: median %lld ms, slowest %lld ms; goal at most 200 ms\n",
                static_cast<long long>(times[2]), static_cast<long long>(times.back()));
    return times.back() <= 200 ? 0 : 1;
}
