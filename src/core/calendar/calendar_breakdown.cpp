#include "calendar/calendar_breakdown.h"

#include "base/exact_arithmetic.h"

namespace velor {
namespace {

// Quotient rounded toward minus infinity; divisor > 0.
constexpr std::int32_t floor_div(std::int32_t a, std::int32_t b) {
    const std::int32_t q = a / b;
    return (a % b < 0) ? q - 1 : q;
}

// Remainder in [0, b); divisor > 0.
constexpr std::int32_t floor_mod(std::int32_t a, std::int32_t b) {
    const std::int32_t r = a % b;
    return (r < 0) ? r + b : r;
}

constexpr std::int32_t days_per_cycle = 146097;       // 400 years
constexpr std::int32_t days_per_first_century = 36525;
constexpr std::int32_t days_per_century = 36524;
constexpr std::int32_t days_per_block = 1461;         // four years, one leap day
constexpr std::int32_t days_per_common_year = 365;

}  // namespace

CalendarTime break_down_day_time(DayTime t, const CalendarScheme& scheme) {
    // The DayTime day begins at noon; the civil day begins at midnight.
    std::int32_t s = t.seconds + 43200;  // [43200, 172799]
    std::int32_t c = t.day;
    if (s >= 86400) {
        s = s - 86400;
        c = c + 1;
    }
    // s in [0, 86399] for t.seconds <= 129599; c = 0 is 1899 December 31.

    // 1899 December 31 was a Sunday (0).
    const std::int32_t weekday = floor_mod(c, 7);  // [0, 6]

    const std::int32_t n = c + scheme.epoch_offset;
    const std::int32_t q = floor_div(n, days_per_cycle);
    std::int32_t year = 400 * q;
    std::int32_t r = n - days_per_cycle * q;  // [0, 146096]

    int entry = 0;  // table index at which the month walk starts
    if (r < days_per_first_century) {
        year = year + 4 * (r / days_per_block);  // + [0, 96]
        r = r % days_per_block;                  // [0, 1460]
    } else {
        r = r - days_per_first_century;           // [0, 109571]
        year = year + 100 + 100 * (r / days_per_century);  // + [100, 300]
        r = r % days_per_century;                 // [0, 36523]
        if (r < 4 * days_per_common_year) {
            // The first four years of a later century have no leap day: each
            // is laid out by the second year of the table.
            year = year + r / days_per_common_year;  // + [0, 3]
            r = r % days_per_common_year;            // [0, 364]
            entry = 12;
        } else {
            r = r - 4 * days_per_common_year;       // [0, 35063]
            year = year + 4 + 4 * (r / days_per_block);  // + [4, 96]
            r = r % days_per_block;                 // [0, 1460]
        }
    }

    // The month walk: r shrinks below the length of some month of the block
    // (the lengths from the starting entry on total more than r), so the
    // walk stays within the 48 entries.
    const int first_entry = entry;
    while (r >= scheme.month_days[entry]) {
        r = r - scheme.month_days[entry];
        entry = entry + 1;
    }
    year = year + (entry - first_entry) / 12;  // whole years walked: [0, 3]
    const std::int32_t month = entry % 12 + 1;  // [1, 12]
    const std::int32_t day = r + 1;              // [1, 32]

    // Astronomical year 0 is 1 BC, printed -1.
    if (year < 1) year = year - 1;

    return CalendarTime{static_cast<std::int16_t>(weekday),
                        static_cast<std::int16_t>(year),
                        static_cast<std::int16_t>(month),
                        static_cast<std::int16_t>(day),
                        static_cast<std::int16_t>(s / 3600),        // [0, 23]
                        static_cast<std::int16_t>((s / 60) % 60),   // [0, 59]
                        static_cast<std::int16_t>(s % 60)};         // [0, 59]
}

}  // namespace velor
