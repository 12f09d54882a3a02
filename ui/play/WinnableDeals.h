// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The winnable deal numbers from 0 to 3600, as the solver found them (the list
// built into the program), and a deal picked among them at random.

#include <QList>

namespace virsella::ui {

class WinnableDeals {
public:
    static QList<int> all();
    // Any of them but `last` (the deal just played, or any number that is none of them).
    static int pickOtherThan(double last);
};

}  // namespace virsella::ui
