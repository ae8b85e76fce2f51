#include "dasa/vimshottari.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/angles.h"
#include "calendar/gregorian.h"
#include "dasa/dasa_lords.h"
#include "dasa/instants.h"
#include "reckoning/zodiac_division.h"
#include "support/calendar_dates.h"

namespace velor {
namespace {

using test_support::date;

constexpr double year_lengths[] = {dasa_year_julian, dasa_year_tropical, dasa_year_sidereal,
                                   dasa_year_savana};

// The Moon that far (0 to 1) through a nakshatra (0 to 26), in radians.
double moon_in(int nakshatra, double fraction) {
    return (nakshatra + fraction) / nakshatras_per_radian;
}

const DayTime birth_1990 = date_to_day_time(date(1990, 4, 20, 14, 25, 30));

std::string lord_name(int lord) { return dasa_lords[static_cast<std::size_t>(lord)].name; }
int lord_years(int lord) { return dasa_lords[static_cast<std::size_t>(lord)].years; }

double seconds_between(DayTime from, DayTime to) {
    return static_cast<double>(seconds_of(to) - seconds_of(from));
}

// Hand computation: balance years = lord's years x (1 - fraction run); the
// whole years, then twelfths of the year, then days of the rest.
TEST(DasaBalance, HandComputedForEachLord) {
    struct Case {
        const char* source;
        int nakshatra;
        double fraction;
        double year_days;
        const char* lord;
        int years, months;
        double days, total_days;
    };
    const Case cases[] = {
        {"Aswini 0.3 run: 7 x 0.7 = 4.9 y", 0, 0.3, 365.25, "Ketu", 4, 10, 24.35, 1789.725},
        {"Purva Phalguni 0.51: 20 x 0.49 = 9.8 y", 10, 0.51, 365.25, "Venus", 9, 9, 18.2625, 3579.45},
        {"Uttarashadha 0.7: 6 x 0.3 = 1.8 y", 20, 0.7, 365.25, "Sun", 1, 9, 18.2625, 657.45},
        {"Rohini 0.37: 10 x 0.63 = 6.3 y", 3, 0.37, 365.25, "Moon", 6, 3, 18.2625, 2301.075},
        {"Chitra 0.6: 7 x 0.4 = 2.8 y", 13, 0.6, 365.25, "Mars", 2, 9, 18.2625, 1022.7},
        {"Shatabhisha 0.45: 18 x 0.55 = 9.9 y", 23, 0.45, 365.25, "Rahu", 9, 10, 24.35, 3615.975},
        {"Punarvasu 0.1: 16 x 0.9 = 14.4 y", 6, 0.1, 365.25, "Jupiter", 14, 4, 24.35, 5259.6},
        {"Anuradha 0.2: 19 x 0.8 = 15.2 y", 16, 0.2, 365.25, "Saturn", 15, 2, 12.175, 5551.8},
        {"Revati 0.9: 17 x 0.1 = 1.7 y", 26, 0.9, 365.25, "Mercury", 1, 8, 12.175, 620.925},
        {"Rohini 0.37, 360-day year: months of 30 days", 3, 0.37, 360.0, "Moon", 6, 3, 18.0, 2268.0},
        {"Purva Phalguni 0.51, 365.2422-day year: 0.6 x 30.43685", 10, 0.51, 365.2422, "Venus", 9, 9,
         18.26211, 3579.37356},
    };
    for (const Case& c : cases) {
        const Dasa d = compute_dasa(moon_in(c.nakshatra, c.fraction), birth_1990, c.year_days, 1);
        EXPECT_EQ(d.nakshatra, c.nakshatra) << c.source;
        EXPECT_EQ(lord_name(d.balance.lord), c.lord) << c.source;
        EXPECT_EQ(d.balance.years, c.years) << c.source;
        EXPECT_EQ(d.balance.months, c.months) << c.source;
        EXPECT_NEAR(d.balance.days, c.days, 1e-6) << c.source;
        EXPECT_NEAR(d.balance.total_days, c.total_days, 1e-6) << c.source;
        // The first mahadasa is the balance, to the second.
        ASSERT_FALSE(d.periods.empty()) << c.source;
        EXPECT_EQ(lord_name(d.periods[0].lord), c.lord) << c.source;
        EXPECT_EQ(d.periods[0].start, birth_1990) << c.source;
        EXPECT_NEAR(seconds_between(birth_1990, d.periods[0].end), c.total_days * 86400, 0.5)
            << c.source;
    }
}

// Reference Moons from the oracle fixture dasa.csv (Swiss Ephemeris 2.10.03,
// Lahiri sidereal Moon, lord and balance by the hand rules with nakshatras of
// 40/3 degrees; the instants themselves are not used here). The rounded
// constants 0.01745329252 and 4.297183464 make one nakshatra 1 + 1.24e-10 of
// the exact one, which moves a balance by at most 3e-5 day.
TEST(DasaBalance, AgreesWithTheOracleFixture) {
    struct Row {
        const char* source;
        double moon_degrees;
        int nakshatra;
        const char* lord;
        double balance_days;
    };
    const Row rows[] = {
        {"1900-01-09T01:54:34Z middle", 6.666666670, 0, "Ketu", 1278.374999},
        {"1907-12-16T04:00:26Z middle", 19.999999998, 1, "Venus", 3652.500001},
        {"1915-11-21T12:58:19Z middle", 33.333333333, 2, "Sun", 1095.750000},
        {"1923-11-24T07:31:58Z middle", 46.666666667, 3, "Moon", 1826.250000},
        {"1931-10-30T17:00:32Z middle", 60.000000002, 4, "Mars", 1278.375000},
        {"1939-10-05T19:29:10Z middle", 73.333333335, 5, "Rahu", 3287.249999},
        {"1947-09-10T15:16:09Z middle", 86.666666668, 6, "Jupiter", 2921.999999},
        {"1955-08-16T08:57:14Z middle", 100.000000002, 7, "Saturn", 3469.874999},
        {"1963-07-22T06:50:04Z middle", 113.333333335, 8, "Mercury", 3104.624999},
        {"1971-04-06T03:42:07Z fraction_0.1", 121.333333335, 9, "Ketu", 2301.075000},
        {"1979-09-19T20:45:31Z fraction_0.2", 136.000000000, 10, "Venus", 5844.000000},
        {"1988-03-04T14:15:27Z fraction_0.3", 150.666666666, 11, "Sun", 1534.050000},
        {"1996-09-14T11:35:41Z fraction_0.4", 165.333333332, 12, "Moon", 2191.500000},
        {"2005-02-28T01:05:59Z fraction_0.5", 179.999999999, 13, "Mars", 1278.375000},
        {"2013-09-09T17:15:32Z fraction_0.6", 194.666666665, 14, "Rahu", 2629.800001},
        {"2022-02-23T02:16:45Z fraction_0.7", 209.333333332, 15, "Jupiter", 1753.200001},
        {"2030-09-04T14:54:42Z fraction_0.8", 224.000000003, 16, "Saturn", 1387.949999},
        {"2039-02-17T22:37:29Z fraction_0.9", 238.666666667, 17, "Mercury", 620.925000},
        {"2000-01-14T13:51:47Z start_of_nakshatra", 0.000000997, 0, "Ketu", 2556.749809},
        {"2009-06-26T07:47:48Z start_of_nakshatra", 120.000001002, 9, "Ketu", 2556.749808},
        {"2023-03-15T02:03:42Z end_of_nakshatra", 239.999999002, 17, "Mercury", 0.000465},
        {"2050-08-08T01:13:00Z end_of_nakshatra", 359.999999000, 26, "Mercury", 0.000466},
        {"2077-12-23T07:20:43Z start_of_nakshatra", 346.666667668, 26, "Mercury", 6209.249534},
    };
    for (const Row& r : rows) {
        const Dasa d = compute_dasa(r.moon_degrees * radians_per_degree, birth_1990, 365.25, 1);
        EXPECT_EQ(d.nakshatra, r.nakshatra) << r.source;
        EXPECT_EQ(lord_name(d.balance.lord), r.lord) << r.source;
        EXPECT_NEAR(d.balance.total_days, r.balance_days, 1e-4)
            << r.source << ": expected " << r.balance_days << ", got " << d.balance.total_days
            << ", difference " << d.balance.total_days - r.balance_days;
    }
}

// The smallest longitude below a turn whose nakshatra index is 27 (see
// nakshatra_position): 27 nakshatras of the rounded constant end there.
double first_of_index_27() {
    double moon = 27.0 / nakshatras_per_radian;
    while (moon * nakshatras_per_radian < 27.0) moon = std::nextafter(moon, 7.0);
    return moon;
}

// The start of a nakshatra: the balance is the whole period and the first
// mahadasa runs its full length from birth.
TEST(DasaBalance, AtTheStartOfANakshatraTheWholePeriod) {
    struct Case {
        const char* source;
        double moon;
        const char* lord;
    };
    const Case cases[] = {
        {"0 radian: Aswini, nothing run", 0.0, "Ketu"},
        {"the first double of index 27 (the sliver below a turn): the very start of Aswini",
         first_of_index_27(), "Ketu"},
        {"just inside Magha (9)", moon_in(9, 1e-12), "Ketu"},
        {"just inside Krittika (2)", moon_in(2, 1e-12), "Sun"},
    };
    for (const Case& c : cases) {
        for (const double year_days : year_lengths) {
            const Dasa d = compute_dasa(c.moon, birth_1990, year_days, 2);
            EXPECT_EQ(lord_name(d.balance.lord), c.lord) << c.source;
            const double whole = lord_years(d.balance.lord) * year_days;
            EXPECT_NEAR(d.balance.total_days, whole, 1e-6) << c.source << ", year " << year_days;
            ASSERT_EQ(d.periods.size(), 9u) << c.source;
            EXPECT_NEAR(seconds_between(birth_1990, d.periods[0].end), whole * 86400, 0.5)
                << c.source << ", year " << year_days;
            // Nothing is cut from the first mahadasa's antardasas.
            EXPECT_EQ(d.periods[0].periods.size(), 9u) << c.source;
            EXPECT_EQ(d.periods[0].periods[0].lord, d.balance.lord) << c.source;
        }
    }
    // Exactly 0: 7 x 365.25 = 2556.75 days, 2556 days 18 hours.
    const Dasa d = compute_dasa(0.0, birth_1990, 365.25, 1);
    EXPECT_EQ(d.periods[0].end, add_seconds(birth_1990, 2556LL * 86400 + 18 * 3600));
    EXPECT_EQ(d.balance.years, 7);
    EXPECT_EQ(d.balance.months, 0);
    EXPECT_EQ(d.balance.days, 0.0);
}

// The end of a nakshatra: a balance of some seconds runs only the last
// sub-period of each level; under half a second nothing of it is shown and
// the next lord begins at birth, at every level.
TEST(DasaBalance, AtTheEndOfANakshatraTheNextLordBeginsAtBirth) {
    // Oracle row 2023-03-15 end_of_nakshatra: Mercury, 0.000465 day = 40 s.
    const Dasa seconds_left = compute_dasa(239.999999002 * radians_per_degree, birth_1990, 365.25, 3);
    ASSERT_EQ(seconds_left.periods.size(), 9u);
    const DasaPeriod& m = seconds_left.periods[0];
    EXPECT_NEAR(seconds_between(m.start, m.end), 40.0, 2.0);
    // Mercury's antardasas end with Saturn's, Saturn's pratyantardasas with
    // Jupiter's: the only ones left.
    ASSERT_EQ(m.periods.size(), 1u);
    EXPECT_EQ(lord_name(m.periods[0].lord), "Saturn");
    ASSERT_EQ(m.periods[0].periods.size(), 1u);
    EXPECT_EQ(lord_name(m.periods[0].periods[0].lord), "Jupiter");
    EXPECT_EQ(m.periods[0].periods[0].start, birth_1990);
    EXPECT_EQ(m.periods[0].periods[0].end, m.end);
    EXPECT_EQ(lord_name(seconds_left.periods[1].lord), "Ketu");

    // The largest double whose nakshatra is still Jyeshtha (17, Mercury's).
    double moon = 18.0 / nakshatras_per_radian;
    while (moon * nakshatras_per_radian >= 18.0) moon = std::nextafter(moon, 0.0);
    for (const double year_days : year_lengths) {
        const Dasa d = compute_dasa(moon, birth_1990, year_days, 3);
        EXPECT_EQ(d.nakshatra, 17);
        EXPECT_EQ(lord_name(d.balance.lord), "Mercury");
        EXPECT_LT(d.balance.total_days, 1e-9);
        ASSERT_EQ(d.periods.size(), 8u) << "year " << year_days;
        const std::vector<DasaPeriod>* level = &d.periods;
        for (int depth = 1; depth <= 3; ++depth) {
            ASSERT_FALSE(level->empty()) << "level " << depth;
            const DasaPeriod& first = level->front();
            EXPECT_EQ(lord_name(first.lord), "Ketu") << "level " << depth;
            EXPECT_EQ(first.start, birth_1990) << "level " << depth;
            EXPECT_TRUE(earlier(first.start, first.end)) << "level " << depth;
            level = &first.periods;
        }
        // Ketu's mahadasa whole: 7 years from birth.
        EXPECT_NEAR(seconds_between(birth_1990, d.periods[0].end), 7 * year_days * 86400, 0.5);
    }
}

// Hand computation, Ketu's nakshatra half run (3.5 of 7 years gone): Ketu's
// antardasas end 7/120 x (7, 27, 33, 43, 50, 68, 84, 103, 120) years after the
// mahadasa's start, so Rahu's (2.916667 to 3.966667) runs at birth and
// Jupiter's, Saturn's and Mercury's follow. Inside Rahu's (1.05 years, its
// pratyantardasas from Rahu on ending 1.05/120 x (18, 34, 53, 70) years after
// 2.916667), Mercury's runs at birth, ending 3.529167 years in.
TEST(DasaPeriods, FirstMahadasaCutAtBirth) {
    const Dasa d = compute_dasa(moon_in(0, 0.5), birth_1990, 365.25, 3);
    const DasaPeriod& ketu = d.periods.at(0);
    struct Expected {
        const char* lord;
        double end_days;  // after birth
    };
    const Expected antardasas[] = {{"Rahu", (68 * 7 / 120.0 - 3.5) * 365.25},
                                   {"Jupiter", (84 * 7 / 120.0 - 3.5) * 365.25},
                                   {"Saturn", (103 * 7 / 120.0 - 3.5) * 365.25},
                                   {"Mercury", 3.5 * 365.25}};
    ASSERT_EQ(ketu.periods.size(), std::size(antardasas));
    for (std::size_t i = 0; i < std::size(antardasas); ++i) {
        EXPECT_EQ(lord_name(ketu.periods[i].lord), antardasas[i].lord) << i;
        EXPECT_NEAR(seconds_between(birth_1990, ketu.periods[i].end) / 86400,
                    antardasas[i].end_days, 1e-5)
            << antardasas[i].lord;
    }
    const DasaPeriod& rahu = ketu.periods[0];
    EXPECT_EQ(rahu.start, birth_1990);
    ASSERT_EQ(rahu.periods.size(), 6u) << "Mercury's and the five after it";
    EXPECT_EQ(lord_name(rahu.periods[0].lord), "Mercury");
    EXPECT_EQ(lord_name(rahu.periods[1].lord), "Ketu");
    EXPECT_NEAR(seconds_between(birth_1990, rahu.periods[0].end) / 86400,
                (50 * 7 / 120.0 + 1.05 * 70 / 120 - 3.5) * 365.25, 1e-5);
}

// Every level tiles its parent: the first child starts with the parent, each
// ends where the next starts, the last ends with the parent; a child not cut
// by birth lasts its parent's length x its years / 120 (to the second); the
// mahadasas run on from birth for 120 years less the part run before birth.
void expect_tiles(const DasaPeriod& parent, double year_days, double parent_seconds,
                  const std::string& where) {
    if (parent.periods.empty()) return;
    EXPECT_EQ(parent.periods.front().start, parent.start) << where;
    EXPECT_EQ(parent.periods.back().end, parent.end) << where;
    EXPECT_EQ(parent.periods.front().lord == parent.lord, parent.periods.size() == 9) << where;
    for (std::size_t i = 0; i < parent.periods.size(); ++i) {
        const DasaPeriod& child = parent.periods[i];
        const std::string here = where + "/" + lord_name(child.lord);
        EXPECT_TRUE(earlier(child.start, child.end)) << here;
        if (i + 1 < parent.periods.size()) {
            EXPECT_EQ(child.end, parent.periods[i + 1].start) << here;
        }
        const double whole = parent_seconds * lord_years(child.lord) / dasa_cycle_years;
        if (i > 0) {
            EXPECT_NEAR(seconds_between(child.start, child.end), whole, 1.0) << here;
        }
        expect_tiles(child, year_days, whole, here);
    }
}

TEST(DasaPeriods, EveryLevelTilesItsParentAndTheCycleSumsTo120Years) {
    const DayTime births[] = {birth_1990, date_to_day_time(date(-6000, 1, 1, 0, 0, 0)),
                              date_to_day_time(date(6000, 12, 31, 23, 59, 59))};
    for (const DayTime birth : births) {
        for (const double year_days : year_lengths) {
            for (int step = 0; step < 97; ++step) {
                // Across the zodiac, off the nakshatra grid, and outside one turn.
                const double moon = -0.3 + step * 0.0694;
                const Dasa d = compute_dasa(moon, birth, year_days, 3);
                const std::string where = "moon " + std::to_string(moon) + ", year " +
                                          std::to_string(year_days) + ", day " +
                                          std::to_string(birth.day);
                ASSERT_EQ(d.periods.size(), 9u) << where;
                EXPECT_EQ(d.periods.front().start, birth) << where;
                const double elapsed_years = d.elapsed_fraction * lord_years(d.balance.lord);
                EXPECT_NEAR(seconds_between(birth, d.periods.back().end),
                            (dasa_cycle_years - elapsed_years) * year_days * 86400, 1.0)
                    << where;
                for (std::size_t i = 0; i < 9; ++i) {
                    const DasaPeriod& p = d.periods[i];
                    EXPECT_EQ(p.lord, next_dasa_lord(d.balance.lord, static_cast<int>(i))) << where;
                    if (i + 1 < 9) {
                        EXPECT_EQ(p.end, d.periods[i + 1].start) << where;
                    }
                    const double whole = lord_years(p.lord) * year_days * 86400;
                    if (i > 0) {
                        EXPECT_NEAR(seconds_between(p.start, p.end), whole, 1.0) << where;
                    }
                    expect_tiles(p, year_days, whole, where + " " + lord_name(p.lord));
                }
            }
        }
    }
}

TEST(DasaPeriods, DepthSetsTheLevels) {
    for (int depth = 1; depth <= dasa_deepest_level; ++depth) {
        const Dasa d = compute_dasa(1.0, birth_1990, 365.25, depth);
        int levels = 0;
        for (const std::vector<DasaPeriod>* level = &d.periods; !level->empty();
             level = &level->back().periods) {
            ++levels;
        }
        EXPECT_EQ(levels, depth);
    }
}

// A birth on the last second of AD 6000 at 0 radian: 120 years of 365.25 days
// are 43830 days, and the 120 Gregorian years to 6120 December 31 are 43829
// (29 leap days, 6100 having none), so the cycle ends on 6121 January 1.
TEST(DasaPeriods, RunPastAD6000WithoutWrapping) {
    const DayTime birth = date_to_day_time(date(6000, 12, 31, 23, 59, 59));
    const Dasa d = compute_dasa(0.0, birth, 365.25, 3);
    EXPECT_EQ(d.periods.back().end, add_seconds(birth, 43830LL * 86400));
    EXPECT_EQ(day_time_to_gregorian(d.periods.back().end), date(6121, 1, 1, 23, 59, 59, 3))
        << "a Wednesday (Python's proleptic datetime agrees)";
    // Ketu's 7 years are 2556 days 18 hours: 2556 days (one leap day, 6004)
    // reach 6007 December 31, the 18 hours 6008 January 1 17:59:59, a Tuesday.
    EXPECT_EQ(day_time_to_gregorian(d.periods[0].end), date(6008, 1, 1, 17, 59, 59, 2));
}

}  // namespace
}  // namespace velor
