#include "ResultsChart.h"

#include <QPainter>

namespace virsella::ui {

namespace {

QColor colourOf(JournalEntry::Result result) {
    switch (result) {
    case JournalEntry::Result::Won: return QColor(0, 160, 0);
    case JournalEntry::Result::Lost: return QColor(200, 40, 40);
    case JournalEntry::Result::Abandoned: return QColor(160, 160, 160);
    }
    return Qt::black;
}

}  // namespace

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

int ResultsChart::cell() const { return std::max(8, fontMetrics().height() * 3 / 4); }

QSize ResultsChart::sizeHint() const {
    const int rows = std::max(1, static_cast<int>((results_.size() + kPerRow - 1) / kPerRow));
    return {kPerRow * cell(), rows * cell()};
}

void ResultsChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int size = cell();
    for (std::size_t i = 0; i < results_.size(); ++i) {
        const QRect square(static_cast<int>(i % kPerRow) * size, static_cast<int>(i / kPerRow) * size, size, size);
        painter.fillRect(square.adjusted(1, 1, -1, -1), colourOf(results_[i]));
    }
}

}  // namespace virsella::ui
