#pragma once
#include "reckoning/tamil_names.h"
#include <cstdint>
#include <string>
#include <string_view>

#include "almanac/panchangam.h"
#include "almanac/tamil_almanac.h"
#include "festivals/day_almanac.h"
#include "json/json_text.h"
#include "reckoning/ayanamsa_choice.h"

namespace velor {

// An instant as the local time of a zone, ISO 8601 with the offset:
// "2026-12-20T06:31:05+05:30". Years as --date takes them (a leading - for
// the years before the era).
std::string local_iso_time(std::int64_t ut_seconds, int zone_minutes);

// The member `name`: the almanac Tamil date as {"year", "year_name",
// "month", "month_name", "day", "ayanamsa"}, the names in the script asked.
void append_tamil_almanac_json(JsonMembers& m, JsonName name, const TamilAlmanacDate& date,
                               const AyanamsaChoice& choice,
                               NameScript script = NameScript::latin);

// The almanac of the day as one JSON object on one line, without a line
// feed: sunrise, sunset, next_sunrise, vara, thithi, nakshatra, yoga,
// karana, tamil_almanac, ayanamsa, ayanamsa_degrees, then the day's
// additions (append_day_almanac_json): day_periods, moonrise, moonset,
// lunar_month, festivals, conventions.
void append_panchangam_json(std::string& out, const PanchangamRequest& request,
                            const Panchangam& p, const DayAlmanac& additions);

// The same as text lines of at most 79 characters, each with its line feed;
// a zone given by name is shown by it beside its offset; the day's additions
// follow the limbs (append_day_almanac_text).
void append_panchangam_text(std::string& out, const PanchangamRequest& request,
                            const Panchangam& p, const DayAlmanac& additions,
                            std::string_view zone_name = {});

}  // namespace velor
