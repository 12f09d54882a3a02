// SPDX-License-Identifier: GPL-3.0-or-later
#include "Narrator.h"

#include <QStringList>

#include "CardNames.h"
#include "Cards.h"
#include "Game.h"
#include "MoveRule.h"
#include "RussianPlural.h"
#include "ProgramState.h"
#include "Utf8.h"

namespace virsella::ui {

namespace {

QString nameOf(const std::string& code) { return fromUtf8(cardName(code)); }

int cardsLeft(const Game& game) { return kCardCount + 1 - game.table().DeckPos; }

// "в колоде 31", or "колода пуста".
QString stock(const Game& game) {
    const int left = cardsLeft(game);
    return left > 0 ? QStringLiteral("в колоде %1").arg(left) : QStringLiteral("колода пуста");
}

// "1 стопка", "3 стопки", "12 стопок".
QString piles(int n) { return QString::fromStdString(countOf(n, {"стопка", "стопки", "стопок"})); }

}  // namespace

QString Narrator::tell(const Happening& happening, const Game& game) {
    using Kind = Happening::Kind;
    const QString card = nameOf(happening.card);
    switch (happening.kind) {
    case Kind::NewDeal: {
        QStringList opening;
        for (int k = 1; k < game.table().NextSlot; ++k) opening << nameOf(game.table().topCard(k));
        return QStringLiteral("Расклад %1: %2; %3")
            .arg(fromUtf8(game.program().DealNoText).trimmed(), opening.join(QStringLiteral(", ")), stock(game));
    }
    case Kind::Dealt:
    case Kind::Laid: {
        const QString step = happening.kind == Kind::Dealt
                                 ? QStringLiteral("%1, место %2; %3").arg(card).arg(happening.slot).arg(stock(game))
                                 : QStringLiteral("%1 на место %2").arg(card).arg(happening.slot);
        return happening.redone ? QStringLiteral("Повторено: ") + step : step;
    }
    case Kind::TookBack:
        if (happening.slot == 0) return QStringLiteral("Отменено: %1 снова в колоде; %2").arg(card, stock(game));
        return QStringLiteral("Отменено: %1 снова на месте %2").arg(card).arg(happening.slot);
    case Kind::Returned: return QStringLiteral("Возврат к шагу %1; %2").arg(happening.slot).arg(stock(game));
    case Kind::Resumed:
        return QStringLiteral("Прерванная партия продолжается: расклад %1; %2")
            .arg(fromUtf8(game.program().DealNoText).trimmed(), stock(game));
    case Kind::Ended:
        return happening.won ? QStringLiteral("Расклад окончен: пасьянс сошёлся")
                             : QStringLiteral("Расклад окончен: пасьянс не сошёлся");
    case Kind::Refused: return fromUtf8(kIllegalMoveText);
    case Kind::Hint:
        if (happening.card == "S") return QStringLiteral("Подсказка: щелчок по колоде");
        return QStringLiteral("Подсказка: %1, место %2").arg(card).arg(happening.slot);
    case Kind::DemoStarted: return QStringLiteral("Показываю решение");
    case Kind::DemoEnded: return QStringLiteral("Показ решения окончен");
    case Kind::AnalysisStarted: return QStringLiteral("Разбор партии начат");
    case Kind::AnalysisEnded: return QStringLiteral("Разбор партии готов");
    }
    return {};
}

QString Narrator::position(const Game& game) {
    const ProgramState& program = game.program();
    const TableState& table = game.table();
    if (program.HasDealt != 1) return QStringLiteral("Расклада ещё нет. Новая игра: F2, выбор расклада: F3");
    const int pileCount = table.NextSlot - 1;
    if (program.InPlay != 1)
        return QStringLiteral("Расклад окончен, на столе %1. Новая игра: F2").arg(piles(pileCount));
    QStringList playable;
    for (const int k : MoveRule::movableSlots(table))
        playable << QStringLiteral("%1, место %2").arg(nameOf(table.topCard(k))).arg(k);
    QString head = QStringLiteral("%1, на столе %2").arg(stock(game), piles(pileCount));
    head[0] = head[0].toUpper();
    if (!playable.isEmpty()) return QStringLiteral("%1. Можно сыграть: %2").arg(head, playable.join(QStringLiteral("; ")));
    if (cardsLeft(game) > 0) return QStringLiteral("%1. Ходов нет: щёлкните по колоде").arg(head);
    return QStringLiteral("%1. Ходов нет: щелчок по колоде подведёт итог").arg(head);
}

}  // namespace virsella::ui
