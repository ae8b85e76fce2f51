#pragma once
#include <string>
#include <vector>

#include "calendar/calendar_types.h"
#include "dasa/dasa_at.h"
#include "dasa/vimshottari.h"

namespace velor {

// An instant as a date and time of the zone `zone_minutes` ahead of UT.
CalendarTime local_date_time(DayTime t, int zone_minutes);

// "YYYY-MM-DD HH:MM:SS" (separator ' ') or "YYYY-MM-DDTHH:MM:SS" ('T'), the
// year in four digits and numbered as --date takes it: a leading '-' before
// the era, -0044 being 44 BC.
std::string date_time_text(CalendarTime t, char separator);

// "+HH:MM" or "-HH:MM".
std::string zone_text(int zone_minutes);

// The table of the dasa in lines of at most 80 columns, each ending in a
// line feed: a heading with the ayanamsa, the year length and the zone; the
// Moon's nakshatra and the balance; then one row per period, its lord
// indented by level, with its local start and end.
std::string dasa_table_text(const Dasa& dasa, const char* ayanamsa, int zone_minutes);

// One line naming the periods running at an instant, mahadasa first, or
// saying that none runs then, with the line feed.
std::string dasa_at_text(const Dasa& dasa, const std::vector<DasaSpan>& running, DayTime at,
                         int zone_minutes);

}  // namespace velor
