#pragma once
#include <string>
#include <vector>

#include "matching/match_reading.h"
#include "matching/match_table.h"

namespace velor {

// A match as text lines of at most 80 columns, each ending in a line feed:
// both persons, the ten poruthams with result and detail, the count and
// verdict, the eight kootas with points and maximum and the total, with
// birth data the Chevvai lines, and the lines naming the conventions.
std::string match_text(const matching::MatchReading& reading);

// The girl's table as text of at most 80 columns: a line for her, one row
// per boy's star (the padas it stands for, its sign, the ten results as
// marks, the count, the Ashtakoota total and the verdict), best first, the
// legend and the conventions.
std::string match_table_text(matching::MatchStar girl,
                             const std::vector<matching::TableRow>& rows);

// "Rohini, pada 2, Vrishabham" or "Rohini, Vrishabham" when the pada is
// unknown.
std::string person_text(matching::MatchStar star);

}  // namespace velor
