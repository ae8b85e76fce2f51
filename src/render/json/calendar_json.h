#pragma once
#include <string>
#include <vector>

#include "festivals/almanac_days.h"
#include "festivals/festival_rules.h"

namespace velor {

// The days as one JSON array on one line with its line feed: per day
// {"date", "tamil_almanac", "thithi": {"number", "name", "paksham"},
// "nakshatra": {"number", "name"}, "lunar_month", "festivals"}, the limbs
// those in force at sunrise (local midnight on a day without one).
void append_calendar_json(std::string& out, const std::vector<AlmanacDay>& days,
                          const AlmanacPlace& where, FestivalChoice choice);

// "2027-01-14", a date as --date takes it.
std::string iso_date_text(CalendarTime date);

}  // namespace velor
