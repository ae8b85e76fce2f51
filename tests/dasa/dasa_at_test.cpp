/*
 * Checks dasa_at, which looks up the periods running at a moment, against the table that
 * compute_dasa builds. The walk goes down the nested periods, keeps the chain of parents in a path
 * and compares that path with the answer at both edges of each innermost period. A further test
 * covers the moments just outside the table and the birth itself.
 */
#include "dasa/dasa_at.h"

#include <gtest/gtest.h>

#include "calendar/gregorian.h"
#include "dasa/instants.h"
#include "support/calendar_dates.h"

namespace velor {
namespace {

using test_support::date;

void expect_path(const Dasa& d, const std::vector<DasaSpan>& path, DayTime at) {
    const std::vector<DasaSpan> got = dasa_at(d, at);
    // The sizes must agree before the loop indexes got; a mismatch leaves this function only, and
    // the walk goes on.
    ASSERT_EQ(got.size(), path.size()) << "at day " << at.day << " second " << at.seconds;
    for (std::size_t i = 0; i < path.size(); ++i) {
        EXPECT_EQ(got[i], path[i]) << "level " << i + 1 << " at day " << at.day << " second "
                                   << at.seconds;
    }
}

// Walks every period of the table: at its first second and at its last one,
// dasa_at names it and its parents.
void walk(const Dasa& d, const std::vector<DasaPeriod>& level, std::vector<DasaSpan>& path) {
    for (const DasaPeriod& p : level) {
        path.push_back({p.lord, p.start, p.end});
        if (p.periods.empty()) {
            expect_path(d, path, p.start);
            // A period's end is exclusive, so its last second is one before it.
            expect_path(d, path, add_seconds(p.end, -1));
        } else {
            walk(d, p.periods, path);
        }
        // Removes this period again, so that its sibling is compared with the right parents.
        path.pop_back();
    }
}

TEST(DasaAt, NamesThePeriodsOfTheTableAtEveryLevel) {
    const DayTime birth = date_to_day_time(date(1990, 4, 20, 14, 25, 30));
    for (int depth = 1; depth <= 3; ++depth) {
        for (const double moon : {0.0, 1.0, 4.5, 6.2831853074}) {
            const Dasa d = compute_dasa(moon, birth, 365.2422, depth);
            std::vector<DasaSpan> path;
            walk(d, d.periods, path);
        }
    }
}

TEST(DasaAt, NothingBeforeBirthOrFromTheEndOfTheCycle) {
    const DayTime birth = date_to_day_time(date(1990, 4, 20, 14, 25, 30));
    const Dasa d = compute_dasa(1.0, birth, 365.25, 3);
    EXPECT_TRUE(dasa_at(d, add_seconds(birth, -1)).empty());
    EXPECT_TRUE(dasa_at(d, d.periods.back().end).empty());
    const std::vector<DasaSpan> at_birth = dasa_at(d, birth);
    ASSERT_EQ(at_birth.size(), 3u);
    // The birth is the first moment covered, and the spans at all three levels begin there.
    for (const DasaSpan& s : at_birth) EXPECT_EQ(s.start, birth);
}

}  // namespace
}  // namespace velor
