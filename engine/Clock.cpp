// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"

#include <ctime>

namespace virsella {

LocalTime SystemClock::now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return {local.tm_wday + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace virsella
