#pragma once
#include <cstdint>

#include "calendar/calendar_types.h"

namespace velor {

// Seconds from the epoch of an instant, wide enough for any DayTime.
constexpr std::int64_t epoch_seconds(DayTime t) {
    return std::int64_t{t.day} * 86400 + t.seconds;
}

// The instant that many seconds after (or before) t; the day is floored so
// that 0 <= seconds <= 86399 holds. The day count of every instant the dasa
// forms (within a few centuries of the dialogue's years) fits in 32 bits.
constexpr DayTime add_seconds(DayTime t, std::int64_t seconds) {
    const std::int64_t total = epoch_seconds(t) + seconds;
    std::int64_t day = total / 86400;
    std::int64_t rest = total % 86400;
    if (rest < 0) {
        rest += 86400;
        --day;
    }
    return DayTime{static_cast<std::int32_t>(day), static_cast<std::int32_t>(rest)};
}

constexpr bool earlier(DayTime a, DayTime b) { return epoch_seconds(a) < epoch_seconds(b); }

}  // namespace velor
