#pragma once
// "Подробная статистика": what the record of play says, with a chart of the
// last hundred results.

#include "GameDialog.h"

#include "Journal.h"

class QLabel;

namespace virsella::ui {

class JournalDialog : public GameDialog {
    Q_OBJECT
public:
    JournalDialog(const Journal::Reading& reading, QWidget* owner, double scale = 1.0);

    // The dialog's text, without the chart.
    static QString text(const Journal::Reading& reading, const QString& journalName);
    QLabel* label() const { return label_; }

private:
    QLabel* label_ = nullptr;
};

}  // namespace virsella::ui
