// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "RussianPlural.h"
#include "JournalSummary.h"
#include "ResultsChart.h"

namespace virsella::ui {

namespace {

// "1 выигрыш", "3 выигрыша", "12 выигрышей".
QString countOf(int n, const char* one, const char* few, const char* many) {
    return QString::fromStdString(virsella::countOf(n, {one, few, many}));
}

QString currentRun(const JournalSummary& summary) {
    if (summary.currentRun == 0) return QStringLiteral("нет");
    const bool wins = summary.currentRunOf == JournalEntry::Result::Won;
    return countOf(summary.currentRun, wins ? "выигрыш" : "проигрыш", wins ? "выигрыша" : "проигрыша",
                   wins ? "выигрышей" : "проигрышей") +
           QStringLiteral(" подряд");
}

// "45 с", "2 мин 05 с", or "неизвестно" for lines of earlier versions.
QString duration(const std::optional<int>& seconds) {
    if (!seconds) return QStringLiteral("неизвестно");
    if (*seconds < 60) return QStringLiteral("%1 с").arg(*seconds);
    return QStringLiteral("%1 мин %2 с").arg(*seconds / 60).arg(*seconds % 60, 2, 10, QLatin1Char('0'));
}

const QString kCleanWinsNote = QStringLiteral(
    "Чистые победы — выигрыши без отмены хода, подсказки, показа решения и возврата к шагу. Упущенные победы — "
    "проигранные расклады, которые можно было выиграть.");

}  // namespace

QList<JournalDialog::Row> JournalDialog::rows(const Journal::Reading& reading, const JournalSummary& summary) {
    if (!reading.problem.isEmpty() || reading.entries.empty()) return {};
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    return {
        {QStringLiteral("Сыграно партий"), QString::number(summary.played)},
        {QStringLiteral("Выиграно"),
         QStringLiteral("%1 (%2 %)").arg(summary.won).arg(russian.toString(100.0 * summary.shareWon(), 'f', 1))},
        {QStringLiteral("Чистые победы"), QString::number(summary.cleanWins)},
        {QStringLiteral("Проиграно"), QString::number(summary.lost)},
        {QStringLiteral("Брошено"), QString::number(summary.abandoned)},
        {QStringLiteral("Текущая серия"), currentRun(summary)},
        {QStringLiteral("Самая длинная серия выигрышей"), QString::number(summary.longestWins)},
        {QStringLiteral("Самая длинная серия проигрышей"), QString::number(summary.longestLosses)},
        {QStringLiteral("Упущенные победы"), QString::number(summary.missedWins)},
        {QStringLiteral("Среднее время партии"), duration(summary.averageSeconds)},
        {QStringLiteral("Самая быстрая чистая победа"),
         summary.fastestWinSeconds
             ? QStringLiteral("%1 (расклад %2)").arg(duration(summary.fastestWinSeconds), QString::fromStdString(summary.fastestWinDeal))
             : QStringLiteral("нет")},
    };
}

QString JournalDialog::note(const Journal::Reading& reading, const QString& journalName) {
    if (!reading.problem.isEmpty())
        return QStringLiteral("Журнал игры \"%1\" не читается: %2.").arg(journalName, reading.problem);
    QStringList notes;
    if (reading.entries.empty()) notes << QStringLiteral("Ещё не записано ни одной партии.");
    if (reading.partial) notes << QStringLiteral("Журнал очень велик: учтены только последние записи.");
    if (reading.skipped > 0)
        notes << QStringLiteral("Не прочитано строк журнала: %1 (оборванные или испорченные).").arg(reading.skipped);
    return notes.join(QLatin1Char('\n'));
}

QString JournalDialog::text(const Journal::Reading& reading, const JournalSummary& summary, const QString& journalName) {
    QStringList lines;
    if (const QString top = note(reading, journalName); !top.isEmpty()) lines << top;
    const QList<Row> table = rows(reading, summary);
    for (const Row& row : table) lines << row.first + QStringLiteral(": ") + row.second;
    if (!table.isEmpty()) {
        const std::size_t recent = summary.recent.size();
        lines << kCleanWinsNote
              << QStringLiteral("Итоги последних партий (%1), от ранних к поздним: зелёный — выигрыш, красный — "
                                "проигрыш, серый — брошена.")
                     .arg(recent);
    }
    return lines.join(QLatin1Char('\n'));
}

JournalDialog::JournalDialog(const Journal::Reading& reading, QWidget* owner, double scale)
    : JournalDialog(reading, JournalSummary::of(reading.entries), owner, scale) {}

JournalDialog::JournalDialog(const Journal::Reading& reading, const JournalSummary& summary, QWidget* owner, double scale)
    : GameDialog(owner, QStringLiteral("JournalDialog"), QStringLiteral("Подробная статистика"), 0, 0, scale),
      text_(text(reading, summary, QStringLiteral("Virsella.log"))) {
    // A screen reader hears the whole of it as the dialog's description.
    setAccessibleDescription(text_);
    auto* layout = new QVBoxLayout(this);
    if (const QString top = note(reading, QStringLiteral("Virsella.log")); !top.isEmpty()) {
        auto* label = new QLabel(top, this);
        label->setObjectName(QStringLiteral("JournalNote"));
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    const QList<Row> table = rows(reading, summary);
    if (!table.isEmpty()) {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(fontMetrics().averageCharWidth() * 4);
        for (int i = 0; i < table.size(); ++i) {
            auto* what = new QLabel(table[i].first, this);
            auto* value = new QLabel(table[i].second, this);
            value->setObjectName(QStringLiteral("JournalValue%1").arg(i));
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(what, i, 0);
            grid->addWidget(value, i, 1);
        }
        layout->addLayout(grid);
        auto* explained = new QLabel(kCleanWinsNote, this);
        explained->setWordWrap(true);
        QFont small = explained->font();
        small.setPointSizeF(small.pointSizeF() * 0.9);
        explained->setFont(small);
        layout->addWidget(explained);
        layout->addWidget(new QLabel(
            QStringLiteral("Итоги последних партий (%1), от ранних к поздним:").arg(summary.recent.size()), this));
        layout->addWidget(new ResultsChart(summary.recent, this));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setText(QStringLiteral("&Закрыть"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Asked first, by the window; the dialog only says the player wants it.
    auto* reset = buttons->addButton(QStringLiteral("&Начать статистику заново..."), QDialogButtonBox::ResetRole);
    reset->setObjectName(QStringLiteral("ResetStatistics"));
    connect(reset, &QPushButton::clicked, this, [this] { done(kResetAsked); });
    // Enter closes the box wherever the focus is; the reset is asked for only
    // by its own button (a click, Space on it, or its access key).
    reset->setAutoDefault(false);
    close->setDefault(true);
    close->setFocus();
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);
}

}  // namespace virsella::ui
