#pragma once
#include <string>
#include <vector>

#include "festivals/almanac_days.h"
#include "festivals/festival_rules.h"

namespace velor {

// The days as month grids, one per calendar month: the month's name, the
// weekday names, one row of cells per week (Sunday first), each cell of 11
// columns in three lines: the day of the month with a * when it has a
// festival, the Tamil date, the thithi (S shukla, K krishna, the number in
// the paksham; Pournami P, Amavasai A) and the nakshatra at sunrise; under
// the grid the month's festivals with their dates. Lines of at most 79
// columns. `heading` comes first, as it stands.
void append_calendar_text(std::string& out, const std::vector<AlmanacDay>& days,
                          FestivalChoice choice, const std::string& heading);

}  // namespace velor
