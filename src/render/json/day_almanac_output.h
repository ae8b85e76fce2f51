#pragma once
#include <string>

#include "festivals/day_almanac.h"
#include "festivals/lunar_month.h"
#include "json/json_text.h"

namespace velor {

// The members day_periods, moonrise, moonset, lunar_month, festivals and
// conventions of the panchangam's JSON, times as local_iso_time writes them
// (day_periods null on a day without sunrise, sunset or next sunrise;
// moonrise, moonset null when the span holds none).
void append_day_almanac_json(JsonMembers& m, const DayAlmanac& a, int zone_minutes);

// The member `name`: {"amanta": {"number", "name"}, "purnimanta": {...},
// "adhika"}.
void append_lunar_month_json(JsonMembers& m, JsonName name, const LunarMonth& month);

// The member `name`: [{"name"}, ...].
void append_festivals_json(JsonMembers& m, JsonName name, const std::vector<int>& festivals);

// The same as text lines of at most 79 characters in the panchangam's layout
// (a 14-column label, then the text), each with its line feed, after a
// blank line.
void append_day_almanac_text(std::string& out, const DayAlmanac& a, int zone_minutes);

// The lunar month's words: "Phalguna (Panguni), purnimanta Phalguna", with
// "adhika " before the names of an adhika month.
std::string lunar_month_text(const LunarMonth& month);

}  // namespace velor
