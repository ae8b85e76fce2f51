#pragma once
#include <string>
#include <vector>

#include "matching/match_reading.h"
#include "matching/match_table.h"

namespace velor {

// A match as one JSON object on one line, without a line feed: girl and boy
// ({"nakshatra": {"index", "name"}, "pada" (null when unknown), "rasi":
// {"index", "name"}}), the ten poruthams with result and detail,
// matched_count, verdict, the Ashtakoota's kootas with points and max and
// their total of 36, the conventions, and, when either person came from a
// birth, chevvai_dosham {girl, boy} (null for a person given by star).
void append_match_json(std::string& out, const matching::MatchReading& reading);

// The girl's table as one JSON object on one line: girl, then "table", the
// rows best first, each the boy, the padas it stands for, the poruthams,
// matched_count, verdict and ashtakoota_total; then the conventions.
void append_match_table_json(std::string& out, matching::MatchStar girl,
                             const std::vector<matching::TableRow>& rows);

}  // namespace velor
