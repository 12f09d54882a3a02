// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnalysisDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "RussianPlural.h"
#include "CardNames.h"

namespace virsella::ui {

namespace {

QString joinNames(const std::vector<std::string>& steps) {
    constexpr std::size_t kShown = 5;
    QStringList names;
    for (std::size_t i = 0; i < steps.size() && i < kShown; ++i) names << AnalysisDialog::stepName(steps[i]);
    QString text = names.join(QStringLiteral("; "));
    if (steps.size() > kShown) text += QStringLiteral(" и ещё %1").arg(steps.size() - kShown);
    return text;
}

// "1 шаг", "3 шага", "11 шагов".
QString countOf(std::size_t n, const char* one, const char* few, const char* many) {
    return QString::fromStdString(virsella::countOf(static_cast<long long>(n), {one, few, many}));
}

}  // namespace

QString AnalysisDialog::stepName(const std::string& step) {
    if (step == "S") return QStringLiteral("щелчок по колоде");
    return QStringLiteral("ход картой «%1»").arg(QString::fromStdString(cardName(step)));
}

QString AnalysisDialog::text(const DealAnalysis& analysis, Stand stand, std::size_t steps, const QString& deal) {
    QString text = QStringLiteral("Расклад %1.\n\n").arg(deal);
    if (!analysis.winnableFromStart)
        return text + QStringLiteral("Этот расклад не сходился с самого начала: никакая игра не привела бы его к победе.");
    if (stand == Stand::Won)
        return text + QStringLiteral("Пасьянс сошёлся. Расклад сходился с самого начала, и ни один шаг не испортил дела.");
    if (analysis.losingStep == 0)
        return text + QStringLiteral("Расклад сходится с самого начала, и его всё ещё можно выиграть: ни один из "
                                     "сделанных шагов (%1) не испортил дела. Подсказка (Ctrl+H) покажет верный "
                                     "следующий шаг.")
                          .arg(steps);
    text += QStringLiteral("Расклад можно было выиграть. Выигрыш упущен на шаге %1 из %2: %3.")
                .arg(analysis.losingStep)
                .arg(steps)
                .arg(stepName(analysis.losingAction));
    text += QStringLiteral("\n\nВ том положении было %1 на выбор, к победе вели %2: %3.")
                .arg(countOf(analysis.choices.size(), "шаг", "шага", "шагов"))
                .arg(analysis.winningChoices.size())
                .arg(joinNames(analysis.winningChoices));
    if (stand == Stand::Lost)
        text += QStringLiteral("\n\n«Вернуться к этому месту» продолжит расклад с положения перед этим шагом. "
                               "Проигрыш уже записан в статистику и останется в ней; продолженный расклад "
                               "будет засчитан ещё раз, только если снова не сойдётся.");
    else
        text += QStringLiteral("\n\n«Вернуться к этому месту» отменит шаги до положения перед этим шагом, "
                               "и игра пойдёт оттуда.");
    return text;
}

AnalysisDialog::AnalysisDialog(const DealAnalysis& analysis, Stand stand, std::size_t steps, const QString& deal,
                               QWidget* owner, double scale)
    : GameDialog(owner, QStringLiteral("AnalysisDialog"), QStringLiteral("Разбор партии"), 0, 0, scale) {
    label_ = new QLabel(text(analysis, stand, steps, deal), this);
    label_->setObjectName(QStringLiteral("AnalysisText"));
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    return_ = new QPushButton(QStringLiteral("&Вернуться к этому месту"), this);
    return_->setObjectName(QStringLiteral("ReturnToStep"));
    return_->setVisible(analysis.losingStep != 0);
    connect(return_, &QPushButton::clicked, this, [this] {
        returnChosen_ = true;
        accept();
    });
    close_ = new QPushButton(QStringLiteral("&Закрыть"), this);
    close_->setObjectName(QStringLiteral("Close"));
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(return_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    label_->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    close_->setFocus();
}

}  // namespace virsella::ui
