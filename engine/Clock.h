#pragma once
// The local date and time readings that pick a deal number from the clock.

namespace virsella {

class Clock {
public:
    virtual ~Clock() = default;
    virtual int weekday() = 0;  // Sunday 1 ... Saturday 7
    virtual int day() = 0;      // 1..31
    virtual int hour() = 0;     // 0..23
    virtual int minute() = 0;   // 0..59
    virtual int second() = 0;   // 0..59
};

// Each reading looks at the system's local time afresh.
class SystemClock : public Clock {
public:
    int weekday() override;
    int day() override;
    int hour() override;
    int minute() override;
    int second() override;
};

}  // namespace virsella
