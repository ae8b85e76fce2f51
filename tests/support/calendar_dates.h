#pragma once
#include <cstdint>

#include "calendar/calendar_types.h"

namespace velor::test_support {

// A CalendarTime written as the test tables write dates, from plain integers.
inline CalendarTime date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         int weekday = 0) {
    return CalendarTime{static_cast<std::int16_t>(weekday), static_cast<std::int16_t>(year),
                        static_cast<std::int16_t>(month),   static_cast<std::int16_t>(day),
                        static_cast<std::int16_t>(hour),    static_cast<std::int16_t>(minute),
                        static_cast<std::int16_t>(second)};
}

}  // namespace velor::test_support
