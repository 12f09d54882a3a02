// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the deal in front of the player can still come out: exact, from the
// solver, for every position it follows. Worked out away from the window's
// thread, so a click is drawn at once and the answer follows a moment later.

#include <QObject>
#include <QString>
#include <optional>
#include <string>

#include "TableState.h"

namespace virsella {
class Game;
}

namespace virsella::ui {

class BackgroundTask;

class DealVerdict : public QObject {
    Q_OBJECT
public:
    enum class Stand {
        NoDeal,         // nothing dealt yet
        CanComeOut,     // in play, and a winning line remains
        CannotComeOut,  // in play, and no line wins any more
        Won,            // ended, won
        Lost,           // ended, lost
    };

    explicit DealVerdict(QObject* parent = nullptr);

    // Follows the position in front of the player; changed() once it is known.
    void follow(const Game& game);
    // The stand of the position last followed, or nothing while it is being worked out.
    std::optional<Stand> stand() const { return stand_; }
    // The stand of the position now, worked out here and now if need be.
    Stand standNow(const Game& game);

    // "может сойтись", "уже не сойдётся", "сошёлся", "не сошёлся"; "" with no deal.
    static QString words(Stand stand);

signals:
    void changed();

private:
    // The stand that needs no solver, if any: no deal, or a deal that ended.
    static std::optional<Stand> plain(const Game& game);
    bool following(const Game& game) const;

    BackgroundTask* task_ = nullptr;
    std::optional<Stand> stand_;
    TableState table_;  // the position followed
    std::string deck_;
    unsigned deal_ = 0;
    bool inPlay_ = false;  // the same table is won or lost once the stock is judged
};

}  // namespace virsella::ui
