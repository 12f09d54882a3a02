#include "Clock.h"

#include <ctime>

namespace virsella {

namespace {
std::tm localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm result{};
    localtime_r(&now, &result);
    return result;
}
}  // namespace

int SystemClock::weekday() { return localNow().tm_wday + 1; }
int SystemClock::day() { return localNow().tm_mday; }
int SystemClock::hour() { return localNow().tm_hour; }
int SystemClock::minute() { return localNow().tm_min; }
int SystemClock::second() { return localNow().tm_sec; }

}  // namespace virsella
