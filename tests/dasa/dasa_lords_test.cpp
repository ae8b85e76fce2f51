/*
 * Checks the table of lords row by row against a second list written out here, then the sum of its
 * years and the wrap from the last row to the first.
 */
#include "dasa/dasa_lords.h"

#include <gtest/gtest.h>

#include <string>

namespace velor {
namespace {

TEST(DasaLords, TheCycleInItsFixedOrder) {
    struct Row {
        const char* name;
        int years;
    };
    // The order and years as the Vimshottari cycle gives them.
    const Row expected[] = {{"Ketu", 7},  {"Venus", 20},  {"Sun", 6},     {"Moon", 10},     {"Mars", 7},
                            {"Rahu", 18}, {"Jupiter", 16}, {"Saturn", 19}, {"Mercury", 17}};
    // Stops the test on a mismatch, because the loop indexes expected by the size of dasa_lords
    // and a longer table would read past its end.
    ASSERT_EQ(dasa_lords.size(), std::size(expected));
    int total = 0;
    for (std::size_t i = 0; i < dasa_lords.size(); ++i) {
        EXPECT_EQ(std::string(dasa_lords[i].name), expected[i].name) << "row " << i;
        EXPECT_EQ(dasa_lords[i].years, expected[i].years) << "row " << i;
        total += dasa_lords[i].years;
    }
    EXPECT_EQ(total, dasa_cycle_years);
    EXPECT_EQ(next_dasa_lord(8), 0) << "Mercury is followed by Ketu";
    // Steps wrap round the nine rows: 5 + 8 = 13, less 9 is 4, Mars.
    EXPECT_EQ(next_dasa_lord(5, 8), 4) << "eight steps after Rahu is the lord before it";
}

}  // namespace
}  // namespace velor
