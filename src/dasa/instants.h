#pragma once
#include <cstdint>

#include "calendar/calendar_types.h"
#include "calendar/instant_seconds.h"

namespace velor {

// Seconds from the epoch of an instant.
constexpr std::int64_t epoch_seconds(DayTime t) { return seconds_of(t); }

// The instant that many seconds after (or before) t.
constexpr DayTime add_seconds(DayTime t, std::int64_t seconds) {
    return day_time_of(seconds_of(t) + seconds);
}

constexpr bool earlier(DayTime a, DayTime b) { return epoch_seconds(a) < epoch_seconds(b); }

}  // namespace velor
