#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "zones/zone_readings.h"

namespace velor {

// The day of a year on which a POSIX time-zone rule changes the clock.
struct PosixRuleDay {
    enum class Form {
        julian_no_leap,  // Jn: day n (1 .. 365) of the year, 29 February never counted
        zero_based,      // n: day n (0 .. 365) counting 29 February
        month_week_day,  // Mm.w.d: weekday d (0 Sunday) of week w (1 .. 5, 5 the last) of month m
    };
    Form form = Form::month_week_day;
    int day = 0;      // julian_no_leap and zero_based: n; month_week_day: d
    int week = 1;     // month_week_day only
    int month = 1;    // month_week_day only
    int seconds = 7200;  // local clock time of the change, -167 h .. +167 h; 02:00 unless written
};

// A zone's clock after the last transition its file lists: a standard time
// and, where the zone keeps one, a daylight saving time with the days it
// begins and ends.
struct PosixRule {
    ZoneOffset standard;   // seconds ahead of UT
    bool has_daylight = false;
    ZoneOffset daylight;   // has_daylight only
    PosixRuleDay start;    // has_daylight only: begins, on the standard clock
    PosixRuleDay end;      // has_daylight only: ends, on the daylight clock
};

// The rule written as POSIX's TZ variable (with RFC 8536's extensions: hours
// of the change up to 167 and negative), e.g. "EST5EDT,M3.2.0,M11.1.0" or
// "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0". The written offsets count west
// positive; the record's count east positive. Empty when the text is not a
// rule, or names a daylight time without the days of change.
std::optional<PosixRule> parse_posix_rule(std::string_view text);

// The offset the rule puts in force at an instant, given in seconds from
// 1970-01-01 00:00 UT. Where the daylight time begins and ends at the same
// instant of a year's turn the clock keeps daylight time all year.
ZoneOffset posix_rule_offset(const PosixRule& rule, std::int64_t unix_seconds);

}  // namespace velor
