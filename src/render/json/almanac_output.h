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
#include "request/request.h"

namespace velor {

// What a panchangam was asked for, as its JSON's first members name it: the
// place as given, in degrees, the atlas place it came from (geonames_id 0
// when none) and the zone's name as given ("Asia/Kolkata", "LMT", or an
// offset "+05:30").
struct PanchangamAsked {
    double longitude_degrees = 0.0;
    double latitude_degrees = 0.0;
    AtlasPlaceTaken atlas_place{};
    std::string zone_name = "+00:00";
};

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
// feed: what was asked (date "YYYY-MM-DD"; place {longitude_degrees,
// latitude_degrees, longitude, latitude in radians, and the atlas place's
// name, division, country, geonames_id and zone when there is one}, as the
// horoscope's place member; zone {name as given, offset "+HH:MM" and
// offset_seconds of the day, those at local noon}), then sunrise, sunset,
// next_sunrise, vara, thithi, nakshatra, yoga, karana, tamil_almanac,
// ayanamsa, ayanamsa_degrees, delta_t_seconds, then the day's additions
// (append_day_almanac_json): day_periods, moonrise, moonset, lunar_month,
// festivals, conventions.
void append_panchangam_json(std::string& out, const PanchangamRequest& request,
                            const PanchangamAsked& asked, const Panchangam& p,
                            const DayAlmanac& additions);

// The same as text lines of at most 79 characters, each with its line feed;
// a zone given by name is shown by it beside its offset; the day's additions
// follow the limbs (append_day_almanac_text).
void append_panchangam_text(std::string& out, const PanchangamRequest& request,
                            const Panchangam& p, const DayAlmanac& additions,
                            std::string_view zone_name = {});

}  // namespace velor
