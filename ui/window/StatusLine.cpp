// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusLine.h"

#include <QLabel>

#include "ProgramState.h"
#include "Utf8.h"
#include "play/Play.h"

namespace virsella::ui {

StatusLine::StatusLine(Play& play, QWidget* parent)
    : QStatusBar(parent), play_(play), verdict_(new DealVerdict(this)) {
    setObjectName(QStringLiteral("StatusLine"));
    setSizeGripEnabled(false);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("StatusText"));
    // Its words change every second: a screen reader hears them by F6, not as a flood.
    label_->setAccessibleName(QStringLiteral("Строка состояния"));
    addWidget(label_, 1);
    clock_.setInterval(1000);
    connect(&clock_, &QTimer::timeout, this, &StatusLine::refresh);
    connect(&play_, &Play::changed, this, &StatusLine::follow);
    connect(verdict_, &DealVerdict::changed, this, &StatusLine::refresh);
    hide();
}

void StatusLine::setOn(bool on) {
    on_ = on;
    setVisible(on);
    if (on)
        follow();
    else
        clock_.stop();
}

void StatusLine::follow() {
    if (!on_) return;
    verdict_->follow(play_.game());
    // The clock ticks only while a deal is played.
    if (play_.inPlay())
        clock_.start();
    else
        clock_.stop();
    refresh();
}

void StatusLine::refresh() {
    const Game& game = play_.game();
    const QString deal = play_.hasDealt() ? fromUtf8(game.program().DealNoText).trimmed() : QString();
    label_->setText(compose(deal, play_.secondsPlayed(), static_cast<int>(game.steps().size()), verdict_->stand()));
}

QString StatusLine::text() const { return label_->text(); }

QString StatusLine::compose(const QString& deal, int seconds, int steps, std::optional<DealVerdict::Stand> stand) {
    if (deal.isEmpty()) return {};
    QStringList parts{QStringLiteral("Расклад %1").arg(deal),
                      QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0')),
                      QStringLiteral("шагов: %1").arg(steps)};
    // Worked out in a few milliseconds; until then nothing is claimed.
    if (stand) parts << DealVerdict::words(*stand);
    return parts.join(QStringLiteral(" · "));
}

}  // namespace virsella::ui
