#include "dasa/dasa_system.h"

#include <gtest/gtest.h>

#include "dasa/vimshottari.h"

namespace velor {
namespace {

TEST(DasaSystem, VimshottariRowGivesTheNakshatraLords) {
    int total = 0;
    for (const DasaLord& lord : vimshottari_system.lords) total += lord.years;
    EXPECT_EQ(total, vimshottari_system.cycle_years);
    // Aswini, Magam and Moolam are Ketu's; Revathi Mercury's; Rohini the Moon's.
    EXPECT_EQ(dasa_lord_of_nakshatra(vimshottari_system, 0), 0);
    EXPECT_EQ(dasa_lord_of_nakshatra(vimshottari_system, 9), 0);
    EXPECT_EQ(dasa_lord_of_nakshatra(vimshottari_system, 18), 0);
    EXPECT_EQ(dasa_lord_of_nakshatra(vimshottari_system, 26), 8);
    EXPECT_EQ(dasa_lord_of_nakshatra(vimshottari_system, 3), 3);
    EXPECT_EQ(next_lord_in(vimshottari_system, 8), 0);
}

// A system whose first lord starts at another nakshatra moves every lord
// with it: the descriptor, not the literals, decides.
TEST(DasaSystem, TheRowDecidesTheLordsAndTheTicks) {
    const DasaSystem shifted{"shifted", dasa_lords, dasa_cycle_years, 1,
                             DasaSubPeriods::proportional};
    EXPECT_EQ(dasa_lord_of_nakshatra(shifted, 1), 0);
    EXPECT_EQ(dasa_lord_of_nakshatra(shifted, 0), 8);
    const DayTime birth{33000, 3600};
    const Dasa through_row = compute_dasa(vimshottari_system, 1.0, birth, 365.25, 3);
    const Dasa plain = compute_dasa(1.0, birth, 365.25, 3);
    ASSERT_EQ(through_row.periods.size(), plain.periods.size());
    for (std::size_t i = 0; i < plain.periods.size(); ++i) {
        EXPECT_EQ(through_row.periods[i].lord, plain.periods[i].lord);
        EXPECT_EQ(through_row.periods[i].end, plain.periods[i].end);
    }
}

}  // namespace
}  // namespace velor
