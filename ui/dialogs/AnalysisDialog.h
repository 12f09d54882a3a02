// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Разбор партии": whether the deal could be won from its start, and where a
// winnable deal stopped being winnable, with the way back to just before that.

#include <string>
#include <vector>

#include "GameDialog.h"
#include "solver/DealAnalysis.h"

class QLabel;
class QPushButton;

namespace virsella::ui {

class AnalysisDialog : public GameDialog {
    Q_OBJECT
public:
    using Stand = DealStand;

    AnalysisDialog(const DealAnalysis& analysis, Stand stand, std::size_t steps, const QString& deal, QWidget* owner,
                   double scale = 1.0);

    // The dialog's text.
    static QString text(const DealAnalysis& analysis, Stand stand, std::size_t steps, const QString& deal);
    // "щелчок по колоде", "ход картой «дама пик»".
    static QString stepName(const std::string& step);

    QPushButton* returnButton() const { return return_; }
    QPushButton* closeButton() const { return close_; }
    QLabel* label() const { return label_; }
    // True once the player chose to go back to just before the losing step.
    bool returnChosen() const { return returnChosen_; }

private:
    QLabel* label_ = nullptr;
    QPushButton* return_ = nullptr;
    QPushButton* close_ = nullptr;
    bool returnChosen_ = false;
};

}  // namespace virsella::ui
