#pragma once
// The results of the last deals as a strip of small squares, oldest first:
// green won, red lost, grey abandoned. Drawn with QPainter, no image files.

#include <QWidget>
#include <vector>

#include "Journal.h"

namespace virsella::ui {

class ResultsChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPerRow = 25;

    explicit ResultsChart(const std::vector<JournalEntry::Result>& results, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int cell() const;

    std::vector<JournalEntry::Result> results_;
};

}  // namespace virsella::ui
