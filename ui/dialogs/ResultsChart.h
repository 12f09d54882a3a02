// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results of the last deals as rows of squares, oldest first: green won,
// red lost, grey abandoned; a legend of the three below them. Drawn with
// QPainter, no image files.

#include <QWidget>
#include <vector>

#include "Journal.h"

namespace virsella::ui {

class ResultsChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPerRow = 20;

    explicit ResultsChart(const std::vector<JournalEntry::Result>& results, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    static QColor colourOf(JournalEntry::Result result);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int cell() const;
    int rows() const;

    std::vector<JournalEntry::Result> results_;
};

}  // namespace virsella::ui
