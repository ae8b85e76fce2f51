#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_types.h"

namespace velor {

// The system's table of the zones in use since 1970, one a line with the
// zone's name in the third field (tzdata's zone1970.tab).
inline constexpr const char* zone_list_path = "/usr/share/zoneinfo/zone1970.tab";

// The database's zones whose abbreviation in force at the UT instant is the
// one written (in any case), in the database's order, only those of the
// zone list when it can be read (not the old names kept as links): "IST"
// on 2020-01-01 is Asia/Jerusalem and Asia/Kolkata, in July Asia/Kolkata
// and Europe/Dublin.
// Numeric abbreviations ("+0530") are no abbreviation here. It asks every
// zone of the database (about a millisecond), so it is for a zone that was
// not found.
std::vector<std::string> zones_using_abbreviation(std::string_view abbreviation, DayTime ut);

}  // namespace velor
