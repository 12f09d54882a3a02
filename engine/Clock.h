// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The local date and time that pick a deal number from the clock.

namespace virsella {

// One moment of the local clock.
struct LocalTime {
    int weekday = 1;  // Sunday 1 ... Saturday 7
    int day = 1;      // 1..31
    int hour = 0;     // 0..23
    int minute = 0;   // 0..59
    int second = 0;   // 0..59
};

class Clock {
public:
    virtual ~Clock() = default;
    // All five readings at one moment: read apart, a minute's turn between
    // them could give a number neither moment gives.
    virtual LocalTime now() = 0;
};

class SystemClock : public Clock {
public:
    LocalTime now() override;
};

}  // namespace virsella
