#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_types.h"

namespace velor {

// The offset of a zone's clock from UT over one stretch of its history.
struct ZoneOffset {
    int seconds = 0;           // local clock minus UT
    std::string abbreviation;  // lettered ("IST", "EDT", "LMT"); empty for a numeric one ("+0630")
};

// How a zone's clock reads a local date and time.
enum class LocalReading {
    unique,     // shown once: `first` is in force
    ambiguous,  // shown twice: `first` before the clock went back, `second` after
    gap,        // never shown: `first` in force before the clock went forward, `second` after
};

struct LocalTimeInZone {
    LocalReading reading = LocalReading::unique;
    ZoneOffset first;
    ZoneOffset second;  // ambiguous and gap only
};

// Which of two readings to take, as Python's fold: earlier takes `first`,
// later takes `second` (in a gap `later` therefore gives the earlier UT).
enum class Fold { none, earlier, later };

// The database's own name for a zone written in any case: the exact name
// when there is one, else the one name that differs only in case; empty when
// there is none or more than one.
std::string database_zone_name(std::string_view written);

// Up to `count` database names closest to what was written (edit distance,
// ignoring case, to the whole name or to its last part), closest first.
std::vector<std::string> closest_zone_names(std::string_view written, std::size_t count);

// The reading of a local clock time, counted as a DayTime would count a UT
// one (days from 1899-12-31 12:00, seconds), in the named zone (a
// database_zone_name). Past the last transition the database lists, the
// clock follows the POSIX rule at the end of the zone's file, as zoneinfo
// readers and the C library do.
LocalTimeInZone read_local_time(const std::string& zone, DayTime local);

// The UT instant of a local clock time kept `offset_seconds` ahead of UT.
DayTime ut_instant(DayTime local, int offset_seconds);

// Local mean time of a longitude (east positive): longitude / 15 hours,
// rounded to the nearest second.
int mean_time_offset_seconds(double longitude_degrees);

// "+05:30", "-04:00", or with seconds where there are any: "+05:53:28".
std::string offset_text(int seconds);

// The abbreviation the database gives its local mean time records: the mean
// time of the zone's reference city, not of a birthplace.
inline constexpr std::string_view database_mean_time = "LMT";

}  // namespace velor
