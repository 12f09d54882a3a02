// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinnableDeals.h"

#include <QFile>
#include <QRandomGenerator>

namespace virsella::ui {

QList<int> WinnableDeals::all() {
    QList<int> deals;
    QFile file(QStringLiteral(":/winnable.txt"));
    if (!file.open(QIODevice::ReadOnly)) return deals;
    for (const QByteArray& line : file.readAll().split('\n')) {
        bool ok = false;
        const int number = line.trimmed().toInt(&ok);
        if (ok) deals << number;
    }
    return deals;
}

int WinnableDeals::pickOtherThan(double last) {
    QList<int> deals = all();
    deals.removeAll(static_cast<int>(last) == last ? static_cast<int>(last) : -1);
    return deals.isEmpty() ? 13 : deals.at(static_cast<qsizetype>(QRandomGenerator::global()->bounded(deals.size())));
}

}  // namespace virsella::ui
