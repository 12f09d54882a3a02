// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Подробная статистика": what the record of play says, as a table of two
// columns (what, how many), with a chart of the last hundred results and its
// legend. All of it is in the dialog's text for a screen reader too.

#include <QList>
#include <QPair>

#include "GameDialog.h"
#include "Journal.h"
#include "JournalSummary.h"

class QLabel;

namespace virsella::ui {

class JournalDialog : public GameDialog {
    Q_OBJECT
public:
    // exec() gives this when the player asked to start the statistics afresh.
    static constexpr int kResetAsked = 2;

    JournalDialog(const Journal::Reading& reading, QWidget* owner, double scale = 1.0);

    using Row = QPair<QString, QString>;
    // The table's rows: what is counted, and its value. None when there is
    // nothing to count; then note() says why.
    static QList<Row> rows(const Journal::Reading& reading, const JournalSummary& summary);
    static QList<Row> rows(const Journal::Reading& reading) { return rows(reading, JournalSummary::of(reading.entries)); }
    // What stands above the table (a journal that cannot be read, or is read
    // only from its end) and below it (lines that could not be read).
    static QString note(const Journal::Reading& reading, const QString& journalName);
    // Everything the dialog shows, as one text: the rows as "what: value" lines.
    static QString text(const Journal::Reading& reading, const JournalSummary& summary, const QString& journalName);

    const QString& fullText() const { return text_; }

private:
    // The journal worked into its summary once, for the table, the chart and the text.
    JournalDialog(const Journal::Reading& reading, const JournalSummary& summary, QWidget* owner, double scale);

    QString text_;
};

}  // namespace virsella::ui
