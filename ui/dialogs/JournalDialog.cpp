#include "JournalDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "JournalSummary.h"
#include "ResultsChart.h"

namespace virsella::ui {

QString JournalDialog::text(const Journal::Reading& reading, const QString& journalName) {
    if (!reading.problem.isEmpty())
        return QStringLiteral("Журнал игры \"%1\" не читается: %2.").arg(journalName, reading.problem);
    QString skipped;
    if (reading.skipped > 0)
        skipped = QStringLiteral("\n\nНе прочитано строк журнала: %1 (оборванные или испорченные).").arg(reading.skipped);
    if (reading.entries.empty()) return QStringLiteral("Ещё не записано ни одной партии.") + skipped;

    const JournalSummary summary = JournalSummary::of(reading.entries);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QString text;
    if (reading.partial) text += QStringLiteral("Журнал очень велик: учтены только последние записи.\n\n");
    text += QStringLiteral("Сыграно партий: %1\n").arg(summary.played);
    text += QStringLiteral("Выиграно: %1 (%2 %)\n").arg(summary.won).arg(russian.toString(100.0 * summary.shareWon(), 'f', 1));
    text += QStringLiteral("Проиграно: %1\n").arg(summary.lost);
    text += QStringLiteral("Брошено: %1\n").arg(summary.abandoned);
    text += QStringLiteral("Самая длинная серия выигрышей: %1\n").arg(summary.longestWins);
    text += QStringLiteral("Самая длинная серия проигрышей: %1\n").arg(summary.longestLosses);
    text += QStringLiteral("Упущенные победы (проигранные расклады, которые можно было выиграть): %1\n\n")
                .arg(summary.missedWins);
    text += QStringLiteral("Итоги последних партий (%1), от ранних к поздним (зелёный — выигрыш, красный — "
                           "проигрыш, серый — брошена):")
                .arg(summary.recent.size());
    return text + skipped;
}

JournalDialog::JournalDialog(const Journal::Reading& reading, QWidget* owner, double scale)
    : GameDialog(owner, QStringLiteral("JournalDialog"), QStringLiteral("Подробная статистика"), 0, 0, scale) {
    auto* layout = new QVBoxLayout(this);
    label_ = new QLabel(text(reading, QStringLiteral("Virsella.log")), this);
    label_->setObjectName(QStringLiteral("JournalText"));
    label_->setWordWrap(true);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(label_);
    if (reading.problem.isEmpty() && !reading.entries.empty())
        layout->addWidget(new ResultsChart(JournalSummary::of(reading.entries).recent, this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Закрыть"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    label_->setMinimumWidth(fontMetrics().averageCharWidth() * 56);
}

}  // namespace virsella::ui
