/*
 * Matches one girl against every star, merging neighbouring padas that would score alike into one
 * row, then ranks the rows from best to worst.
 */
#include "matching/match_table.h"

#include <algorithm>

namespace velor::matching {
namespace {

bool essential_held(const StarMatch& m) {
    return m.verdict != Verdict::rajju_dosham && m.verdict != Verdict::vedhai_dosham;
}

bool better(const TableRow& a, const TableRow& b) {
    // When just one row is free of both doshams, that row wins whatever the points.
    if (essential_held(a.match) != essential_held(b.match)) return essential_held(a.match);
    if (a.match.matched_halves != b.match.matched_halves)
        return a.match.matched_halves > b.match.matched_halves;
    return a.match.total_halves > b.match.total_halves;
}

}  // namespace

std::vector<TableRow> match_table(MatchStar girl) {
    std::vector<TableRow> rows;
    rows.reserve(38);
    for (int star = 1; star <= star_count; ++star) {
        const auto same_reading = [star](int a, int b) {
            return star_sign(star, a) == star_sign(star, b) &&
                   star_vashya_class(star, a) == star_vashya_class(star, b);
        };
        int first = 1;
        // Pada 5 is a sentinel that closes the last run. For star 3, pada 2 changes sign and
        // closes row 1..1; pada 5 then closes row 2..4.
        for (int pada = 2; pada <= 5; ++pada) {
            if (pada <= 4 && same_reading(pada, first)) continue;
            const bool whole = first == 1 && pada == 5;
            rows.push_back(
                TableRow{match_stars(girl, MatchStar{star, whole ? 0 : first}), first, pada - 1});
            first = pada;
        }
    }
    // Stability keeps rows that tie on all three criteria in star and pada order.
    std::stable_sort(rows.begin(), rows.end(), better);
    return rows;
}

}  // namespace velor::matching
