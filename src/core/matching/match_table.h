#pragma once
#include <vector>

#include "matching/match.h"

namespace velor::matching {

// One boy's star in the girl's table: the match, and the padas 1..4 it
// stands for. A star whose padas all lie in one sign and one half of it
// (for the Vashya koota) is one row matched with its pada unknown; the
// others are one row for each run of padas in the same sign and half,
// matched with the first of them, which gives the same results as any.
struct TableRow {
    StarMatch match{};
    int first_pada = 1;
    int last_pada = 4;
};

// The girl against every star, 38 rows (16 stars of one sign and half; 9
// of two signs; Pooradam and Thiruvonam, whose padas fall in both halves
// of their sign, two rows each), best first: the rows without rajju or vedhai dosham before those with,
// then by matched_count, then by the Ashtakoota total, both highest first;
// ties keep the order of the stars.
std::vector<TableRow> match_table(MatchStar girl);

}  // namespace velor::matching
