// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Clock.h"

namespace virsella::test {

struct FakeClock : Clock {
    int weekdayValue = 2, dayValue = 1, hourValue = 12, minuteValue = 30, secondValue = 15;
    int readings = 0;
    LocalTime now() override {
        ++readings;
        return {weekdayValue, dayValue, hourValue, minuteValue, secondValue};
    }
};

}  // namespace virsella::test
