#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "matching/birth_star.h"
#include "matching/chevvai.h"
#include "matching/match_table.h"

namespace velor::matching {
namespace {

TEST(Chevvai, WholeSignHousesFromEachReference) {
    // Mars in Meenam (11): from a Mesham Lagnam house 12, from a Meenam Moon
    // house 1, from a Kanya Venus house 7.
    const ChevvaiDosham d = chevvai_dosham(11, 0, 11, 5);
    EXPECT_EQ(d.mars_house, (std::array<int, 3>{12, 1, 7}));
    EXPECT_EQ(d.dosham, (std::array<bool, 3>{true, false, true}));
    const std::set<int> dosham_houses = {2, 4, 7, 8, 12};
    for (int mars = 0; mars < 12; ++mars) {
        for (int reference = 0; reference < 12; ++reference) {
            const int house = ((mars - reference) % 12 + 12) % 12 + 1;
            const ChevvaiDosham e = chevvai_dosham(mars, reference, reference, reference);
            EXPECT_EQ(e.mars_house[0], house);
            EXPECT_EQ(e.dosham[1], dosham_houses.count(house) == 1);
        }
    }
}

TEST(BirthStar, StarAndPadaOfALongitude) {
    const double per_pada = 2.0 * 3.141592654 / 108.0;
    // The middle of every pada reads back as that pada.
    for (int q = 0; q < 108; ++q) {
        const MatchStar s = star_of_longitude((q + 0.5) * per_pada);
        EXPECT_EQ(s.star, q / 4 + 1) << q;
        EXPECT_EQ(s.pada, q % 4 + 1) << q;
    }
    // The last hair below a full turn is the start of the circle.
    EXPECT_EQ(star_of_longitude(6.283185308 - 1e-10).star, 1);
    EXPECT_EQ(sign_of_longitude(6.283185308 - 1e-10), 0);
}

TEST(MatchTable, EveryStarAndPadaOnceBestFirst) {
    for (const MatchStar girl : {MatchStar{1, 0}, MatchStar{3, 2}, MatchStar{20, 3}}) {
        const std::vector<TableRow> rows = match_table(girl);
        ASSERT_EQ(rows.size(), 38u);
        std::set<int> covered;  // star * 10 + pada
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const TableRow& r = rows[i];
            for (int pada = r.first_pada; pada <= r.last_pada; ++pada) {
                EXPECT_TRUE(covered.insert(r.match.boy.star * 10 + pada).second);
                // The row holds for every pada it stands for.
                const StarMatch m = match_stars(girl, MatchStar{r.match.boy.star, pada});
                EXPECT_EQ(m.poruthams, r.match.poruthams);
                EXPECT_EQ(m.koota_halves, r.match.koota_halves);
            }
            if (i == 0) continue;
            const StarMatch& a = rows[i - 1].match;
            const StarMatch& b = r.match;
            const auto held = [](const StarMatch& m) {
                return m.verdict != Verdict::rajju_dosham && m.verdict != Verdict::vedhai_dosham;
            };
            const auto key = [&](const StarMatch& m) {
                return std::array<int, 3>{held(m) ? 1 : 0, m.matched_halves, m.total_halves};
            };
            EXPECT_GE(key(a), key(b)) << "row " << i;
        }
        EXPECT_EQ(covered.size(), 108u);
    }
}

}  // namespace
}  // namespace velor::matching
