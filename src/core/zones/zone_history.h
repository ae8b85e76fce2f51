#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "calendar/calendar_types.h"
#include "zones/posix_rule.h"
#include "zones/zone_readings.h"

namespace date {
class time_zone;
}

namespace velor {

// What decides a named zone's clock: the transitions the date library lists
// from the compiled database up to the last one, and the POSIX rule at the
// end of the zone's file for every instant after it.
struct ZoneHistory {
    const date::time_zone* zone = nullptr;
    std::int64_t last_transition = 0;  // seconds from 1970-01-01 00:00 UT
    std::optional<PosixRule> rule;     // empty: the file has none, or it could not be read
};

// The history of a zone named as the database names it (a
// database_zone_name); reads the zone's file for its rule.
ZoneHistory zone_history(const std::string& zone_name);

// The offset of the zone's clock at an instant (seconds from 1970-01-01
// 00:00 UT): the library's listed stretches up to the last transition, the
// rule from then on (the library's last stretch where there is no rule).
ZoneOffset zone_offset_at(const ZoneHistory& history, std::int64_t unix_seconds);

// The reading of a local clock time, counted as a DayTime would count a UT
// one, as read_local_time gives it; the same reading for the same history
// without reading the zone's file again.
LocalTimeInZone read_local_time(const ZoneHistory& history, DayTime local);

}  // namespace velor
