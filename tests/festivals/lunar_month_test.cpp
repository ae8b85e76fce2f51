#include "festivals/lunar_month.h"

#include <gtest/gtest.h>

#include "almanac/apparent_sun.h"
#include "almanac/instant.h"
#include "almanac/limbs.h"
#include "almanac/tamil_almanac.h"
#include "calendar/gregorian.h"
#include "reckoning/zodiac_division.h"

namespace velor {
namespace {

std::int64_t start_of_year(int year) {
    CalendarTime d{};
    d.year = static_cast<std::int16_t>(year);
    d.month = 1;
    d.day = 1;
    return local_midnight(d, 0);
}

// The adhika months of 2000-2040 as the calendar rules list them (section 3).
TEST(LunarMonth, AdhikaMonthsOf2000To2040) {
    const std::vector<std::pair<int, int>> listed = {
        {2001, 7}, {2004, 5}, {2007, 3}, {2010, 2}, {2012, 6}, {2015, 4}, {2018, 3}, {2020, 7},
        {2023, 5}, {2026, 3}, {2029, 1}, {2031, 6}, {2034, 4}, {2037, 3}, {2039, 7}};
    const AyanamsaChoice lahiri = lahiri_ayanamsa();
    std::vector<std::pair<int, int>> found;
    for (const Lunation& l : lunations_between(start_of_year(2000), start_of_year(2041), lahiri)) {
        if (l.adhika && l.start >= start_of_year(2000))
            found.push_back({local_date_at(l.start, 0).year, l.number});
        EXPECT_FALSE(l.kshaya) << "kshaya at " << l.start;
    }
    EXPECT_EQ(found, listed);
}

// Each lunation of 2000-2040 against the rule, from the program's
// sankranti search: named by the Sun's entry inside it, adhika when none
// falls inside; each begins where the last ends, at a zero elongation.
TEST(LunarMonth, EachLunationIsNamedByTheSankrantiInside) {
    const AyanamsaChoice lahiri = lahiri_ayanamsa();
    const std::vector<Lunation> list = lunations_between(start_of_year(2000), start_of_year(2041), lahiri);
    ASSERT_GT(list.size(), 500u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Lunation& l = list[i];
        if (i > 0) {
            EXPECT_EQ(l.start, list[i - 1].end);
        }
        EXPECT_EQ(limb_part_at(Limb::thithi, lahiri, day_time_of(l.start)), 0);
        EXPECT_EQ(limb_part_at(Limb::thithi, lahiri, day_time_of(l.start - 1)), 29);
        // The last entry before the lunation's end into each sign.
        int inside = 0, named = 0;
        for (int sign = 0; sign < 12; ++sign) {
            const std::int64_t s = sankranti_before(sign, l.end - 1, lahiri);
            if (s >= l.start) {
                if (inside == 0) named = sign + 1;
                ++inside;
            }
        }
        if (inside == 0) {
            EXPECT_TRUE(l.adhika);
            ASSERT_LT(i + 1, list.size());
            EXPECT_EQ(l.number, list[i + 1].number);
        } else {
            EXPECT_FALSE(l.adhika);
            EXPECT_EQ(l.number, named) << "lunation from " << l.start;
        }
    }
}

TEST(LunarMonth, PurnimantaInTheKrishnaPakshamIsTheNextMonth) {
    Lunation l;
    l.number = 12;
    EXPECT_EQ(lunar_month_of(l, 15).purnimanta, 12);
    EXPECT_EQ(lunar_month_of(l, 16).purnimanta, 1);
    l.adhika = true;
    l.number = 5;
    EXPECT_EQ(lunar_month_of(l, 20).purnimanta, 5);
    EXPECT_TRUE(lunar_month_of(l, 20).adhika);
    EXPECT_STREQ(lunar_month_name(12), "Phalguna");
    EXPECT_STREQ(lunar_month_tamil_name(1), "Chithirai");
}

}  // namespace
}  // namespace velor
