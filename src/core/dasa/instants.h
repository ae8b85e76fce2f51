#pragma once
#include <cstdint>

#include "calendar/calendar_types.h"
#include "calendar/instant_seconds.h"

namespace velor {

// The instant that many seconds after (or before) t.
constexpr DayTime add_seconds(DayTime t, std::int64_t seconds) {
    return day_time_of(seconds_of(t) + seconds);
}

constexpr bool earlier(DayTime a, DayTime b) { return seconds_of(a) < seconds_of(b); }

}  // namespace velor
