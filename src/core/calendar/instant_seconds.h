#pragma once
#include <cstdint>

#include "calendar/calendar_types.h"

namespace velor {

// An instant as whole seconds from the DayTime epoch, wide enough for any
// DayTime; the ephemeris takes whole seconds, so no finer instant can be
// told apart.
constexpr std::int64_t seconds_of(DayTime t) { return std::int64_t{t.day} * 86400 + t.seconds; }

// The DayTime of such a count, the day floored so that 0 <= seconds <= 86399
// holds. The day count of every instant the program forms fits in 32 bits.
constexpr DayTime day_time_of(std::int64_t seconds) {
    std::int64_t day = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --day;
    }
    return DayTime{static_cast<std::int32_t>(day), static_cast<std::int32_t>(rest)};
}

}  // namespace velor
