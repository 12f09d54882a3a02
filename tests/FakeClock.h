#pragma once

#include "Clock.h"

namespace virsella::test {

struct FakeClock : Clock {
    int weekdayValue = 2, dayValue = 1, hourValue = 12, minuteValue = 30, secondValue = 15;
    int weekday() override { return weekdayValue; }
    int day() override { return dayValue; }
    int hour() override { return hourValue; }
    int minute() override { return minuteValue; }
    int second() override { return secondValue; }
};

}  // namespace virsella::test
