// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsChart.h"

#include <QPainter>

namespace virsella::ui {

namespace {

struct LegendEntry {
    JournalEntry::Result result;
    const char* word;
};
constexpr LegendEntry kLegend[] = {
    {JournalEntry::Result::Won, "выигрыш"},
    {JournalEntry::Result::Lost, "проигрыш"},
    {JournalEntry::Result::Abandoned, "брошена"},
};

}  // namespace

QColor ResultsChart::colourOf(JournalEntry::Result result) {
    switch (result) {
    case JournalEntry::Result::Won: return QColor(0, 160, 0);
    case JournalEntry::Result::Lost: return QColor(200, 40, 40);
    case JournalEntry::Result::Abandoned: return QColor(160, 160, 160);
    }
    return Qt::black;
}

ResultsChart::ResultsChart(const std::vector<JournalEntry::Result>& results, QWidget* parent)
    : QWidget(parent), results_(results) {
    setObjectName(QStringLiteral("ResultsChart"));
    int won = 0, lost = 0;
    for (const JournalEntry::Result result : results_) {
        won += result == JournalEntry::Result::Won;
        lost += result == JournalEntry::Result::Lost;
    }
    setAccessibleName(QStringLiteral("Последние партии: %1, выиграно %2, проиграно %3, брошено %4")
                          .arg(results_.size())
                          .arg(won)
                          .arg(lost)
                          .arg(static_cast<int>(results_.size()) - won - lost));
}

int ResultsChart::cell() const { return std::max(12, fontMetrics().height() * 5 / 4); }

int ResultsChart::rows() const { return std::max(1, static_cast<int>((results_.size() + kPerRow - 1) / kPerRow)); }

QSize ResultsChart::sizeHint() const {
    // The squares, then a line for the legend.
    return {kPerRow * cell(), rows() * cell() + fontMetrics().height() * 2};
}

void ResultsChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int size = cell();
    for (std::size_t i = 0; i < results_.size(); ++i) {
        const QRect square(static_cast<int>(i % kPerRow) * size, static_cast<int>(i / kPerRow) * size, size, size);
        painter.fillRect(square.adjusted(1, 1, -1, -1), colourOf(results_[i]));
    }
    const int line = fontMetrics().height();
    const int top = rows() * size + line / 2;
    int x = 0;
    painter.setPen(palette().color(QPalette::WindowText));
    for (const LegendEntry& entry : kLegend) {
        painter.fillRect(QRect(x, top + 2, line - 4, line - 4), colourOf(entry.result));
        x += line + 2;
        const QString word = QString::fromUtf8(entry.word);
        painter.drawText(QRect(x, top, fontMetrics().horizontalAdvance(word) + 2, line), Qt::AlignVCenter, word);
        x += fontMetrics().horizontalAdvance(word) + 2 * line;
    }
}

}  // namespace virsella::ui
