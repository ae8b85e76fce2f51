#include "reckoning/thithi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/angles.h"
#include "ephemeris/moon.h"
#include "ephemeris/sun.h"

namespace velor {
namespace {

// The whole chain as the horoscope computation runs it, down to the text of
// the report line.
std::string thithi_line(DayTime now) {
    const BodyPosition moon = moon_position(now);
    const BodyPosition sun = sun_position(now);
    const double phase = moon_phase_angle(sun, moon);
    const DayTime n1 = last_new_moon(now);
    const DayTime f1 = last_full_moon(now);
    const DayTime n2 = last_new_moon({n1.day + 35, 0});
    const DayTime f2 = last_full_moon({f1.day + 35, 0});
    double v = thithi_value(phase, n1, n2, f1, f2);
    int half = 1;
    if (v < 0.0) {
        half = 0;
        v = -v;
    }
    char text[80];
    std::snprintf(text, sizeof text, "MOON PHASE (thithi): %s %5.2lf", paksha_names[half], v);
    return text;
}

double phase_at(DayTime t) { return moon_phase_angle(sun_position(t), moon_position(t)); }

TEST(PakshaNames, Texts) {
    EXPECT_STREQ(paksha_names[0], "krishNa paksham (waning)");
    EXPECT_STREQ(paksha_names[1], "shukla paksham (waxing)");
}

TEST(LunationTime, WorkedInstants) {
    struct Case {
        const char* source;
        double k;
        double days;
        double tolerance;
    } cases[] = {
        {"new moon of 1900 January 1", 0.0, 1.0768769622, 5e-11},
        {"the full moon after it", 0.5, 15.2961378337, 5e-11},
        {"new moon before the epoch", -1.0, -28.4685292, 5e-8},
    };
    for (const Case& c : cases) {
        const double got = lunation_time(c.k);
        EXPECT_NEAR(got, c.days, c.tolerance)
            << c.source << ": expected " << c.days << ", got " << got << ", difference "
            << got - c.days;
    }
}

TEST(LunationDayTime, FloorsTheDayAndCountsSecondsFromItsNoon) {
    EXPECT_EQ(lunation_day_time(1.5), (DayTime{1, 43200}));
    EXPECT_EQ(lunation_day_time(0.0), (DayTime{0, 0}));
    EXPECT_EQ(lunation_day_time(lunation_time(-1.0)), (DayTime{-29, 45919}));
    // A whole negative instant: the truncation of t - 1 lands one day early,
    // which would leave 86400 seconds; the day is carried instead.
    EXPECT_EQ(lunation_day_time(-29.0), (DayTime{-29, 0}));
}

struct SearchCase {
    const char* source;
    DayTime now;
    DayTime new_moon;
    DayTime full_moon;
};

TEST(LastLunation, WorkedSearches) {
    const SearchCase cases[] = {
        {"epoch: both lie before it", {0, 0}, {-29, 45919}, {-15, 48661}},
        {"2000 January 21 04:44 UT", {36544, 60240}, {36530, 22474}, {36544, 60124}},
        {"2000 January 1 12:00 UT", {36525, 0}, {36500, 37983}, {36515, 19925}},
    };
    for (const SearchCase& c : cases) {
        const DayTime n = last_new_moon(c.now);
        const DayTime f = last_full_moon(c.now);
        EXPECT_EQ(n, c.new_moon) << c.source << ": new moon {" << n.day << ", " << n.seconds
                                 << "}";
        EXPECT_EQ(f, c.full_moon) << c.source << ": full moon {" << f.day << ", " << f.seconds
                                  << "}";
    }
}

TEST(LastLunation, InstantOfAComputedLunationFindsThePreviousOne) {
    // The DayTime drops the fraction of a second, so it lies just before the
    // exact instant the search compares against.
    EXPECT_EQ(last_new_moon({36530, 22474}), (DayTime{36500, 37983}));
    EXPECT_EQ(last_new_moon({36530, 22475}), (DayTime{36530, 22474}));
    EXPECT_EQ(last_full_moon({36544, 60124}), (DayTime{36515, 19925}));
    EXPECT_EQ(last_full_moon({36544, 60125}), (DayTime{36544, 60124}));
}

TEST(MoonPhaseAngle, NearPiAtNewMoonAndNearZeroAtFullMoon) {
    EXPECT_NEAR(phase_at({36530, 22474}), pi, 0.05);
    EXPECT_NEAR(phase_at({36544, 60124}), 0.0, 0.05);
}

TEST(MoonPhaseAngle, ReadsNeitherTheSunsLatitudeNorAnyParallax) {
    const BodyPosition sun = {1.0, 0.0, 0.3, 0.0};
    const BodyPosition moon = {2.0, 0.05, -0.7, 0.0};
    const double expected = moon_phase_angle(sun, moon);
    EXPECT_EQ(moon_phase_angle({1.0, 0.02, 0.3, 4.3e-05}, {2.0, 0.05, -0.7, 0.017}), expected);
}

TEST(MoonPhaseAngle, ConjunctionOnTheEclipticIsExactlyPi) {
    // Zero elongation: the correction q vanishes with sin e.
    EXPECT_EQ(moon_phase_angle({1.0, 0.0, 0.4, 0.0}, {1.0, 0.0, -0.4, 0.0}), pi);
}

TEST(MoonPhaseAngle, MoonLatitudeKeepsTheElongationAboveZero) {
    const double on_ecliptic = moon_phase_angle({1.0, 0.0, 0.0, 0.0}, {1.0, 0.0, 0.0, 0.0});
    const double off_ecliptic = moon_phase_angle({1.0, 0.0, 0.0, 0.0}, {1.0, 0.08, 0.0, 0.0});
    EXPECT_LT(off_ecliptic, on_ecliptic - 0.07);
}

struct LineCase {
    const char* source;
    DayTime now;
    const char* line;
};

TEST(ThithiChain, WorkedReportLines) {
    const LineCase cases[] = {
        {"2000 January 1 12:00 UT", {36525, 0},
         "MOON PHASE (thithi): krishNa paksham (waning) 10.24"},
        {"2000 January 13 12:00 UT", {36537, 0},
         "MOON PHASE (thithi): shukla paksham (waxing)  6.35"},
        {"epoch", {0, 0}, "MOON PHASE (thithi): krishNa paksham (waning) 13.94"},
        // 116 seconds after the computed full moon the phase angle is still
        // falling, so the waning interpolation comes out just positive.
        {"2000 January 21 04:44 UT", {36544, 60240},
         "MOON PHASE (thithi): shukla paksham (waxing)  0.00"},
        // At the DayTime of a computed new moon the instant falls in the
        // waning half whose far end is itself.
        {"at the computed new moon of 2000 January 6", {36530, 22474},
         "MOON PHASE (thithi): krishNa paksham (waning) 15.00"},
        // At the DayTime of a computed full moon the waxing value is 15,
        // above 14.99, and is shown as the start of the waning half.
        {"at the computed full moon of 2000 January 21", {36544, 60124},
         "MOON PHASE (thithi): krishNa paksham (waning)  0.00"},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(thithi_line(c.now), c.line) << c.source;
    }
}

TEST(ThithiChain, FollowingLunationsOfTheWorkedInstants) {
    const DayTime n1 = last_new_moon({36537, 0});
    const DayTime f1 = last_full_moon({36537, 0});
    EXPECT_EQ(n1, (DayTime{36530, 22474}));
    EXPECT_EQ(last_full_moon({f1.day + 35, 0}), (DayTime{36544, 60124}));
    EXPECT_EQ(last_new_moon({36500 + 35, 0}), (DayTime{36530, 22474}));
}

// The next lunation straight from the latest one's number is what the search
// 35 days on finds: for every new and full moon from before 6000 BC to after
// AD 6000 (days -2,900,000 to 1,560,000 from the epoch).
TEST(LunationsAround, TheNextOneIsWhatTheSearchThirtyFiveDaysOnFinds) {
    int bad = 0;
    for (double k = -98300; k <= 52900; k = k + 1) {
        for (const double offset : {0.0, 0.5}) {
            const DayTime latest = lunation_day_time(lunation_time(k + offset));
            const DayTime next = lunation_day_time(lunation_time(k + offset + 1));
            const DayTime searched = offset == 0.0 ? last_new_moon({latest.day + 35, 0})
                                                   : last_full_moon({latest.day + 35, 0});
            if (!(searched == next) && ++bad <= 3)
                ADD_FAILURE() << "lunation " << k + offset << ": the search finds day "
                              << searched.day << " " << searched.seconds << ", the next is day "
                              << next.day << " " << next.seconds;
        }
    }
    EXPECT_EQ(bad, 0);
    for (int i = 0; i < 5000; ++i) {
        const DayTime t{-2900000 + i * 889, (i * 7919) % 86400};
        const LunationPair n = new_moons_around(t);
        const LunationPair f = full_moons_around(t);
        ASSERT_EQ(n.latest, last_new_moon(t)) << t.day;
        ASSERT_EQ(f.latest, last_full_moon(t)) << t.day;
        ASSERT_EQ(n.next, last_new_moon({n.latest.day + 35, 0})) << t.day;
        ASSERT_EQ(f.next, last_full_moon({f.latest.day + 35, 0})) << t.day;
    }
}

// The plain walk, the reference form of the search: from the
// rough start trunc(d / 29.53 + 0.5) up while the lunation is more than 29
// days before d, then down while it is after d; the next lunation from the
// number found.
struct WalkResult {
    DayTime latest;
    DayTime next;
};

WalkResult reference_walk(DayTime t, double offset) {
    const double d = t.day + t.seconds / 86400.0;
    const double x = d / 29.53 + 0.5;
    double k = x < 0 ? static_cast<std::int32_t>(x - 1) : static_cast<std::int32_t>(x);
    k = k + offset;
    double at = lunation_time(k);
    while (at < d - 29.0) {
        k = k + 1;
        at = lunation_time(k);
    }
    while (at > d) {
        k = k - 1;
        at = lunation_time(k);
    }
    return {lunation_day_time(at), lunation_day_time(lunation_time(k + 1))};
}

DayTime seconds_later(DayTime t, int seconds) {
    const std::int64_t s = std::int64_t{t.day} * 86400 + t.seconds + seconds;
    const std::int64_t day = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    return {static_cast<std::int32_t>(day), static_cast<std::int32_t>(s - day * 86400)};
}

// Lunations of a kind are more than 29.2 days apart, so one lunation k has
// lunation_time(k) <= d < lunation_time(k + 1) and every walk ends on it. The
// search starting from the mean lunation ends where the reference walk ends,
// for the second before, the second of and the second after every new and
// full moon from before 6000 BC to after AD 6000, and for the middle of every
// lunar month: the searches start on either side of the answer.
TEST(LunationSearch, EndsWhereTheReferenceWalkEnds) {
    int bad = 0;
    long checked = 0;
    for (double k = -98300; k <= 52900; k = k + 1) {
        for (const double offset : {0.0, 0.5}) {
            const double exact = lunation_time(k + offset);
            const double month = lunation_time(k + offset + 1) - exact;
            if (!(month > 29.2 && month < 34.0) && ++bad <= 3)
                ADD_FAILURE() << "lunation " << k + offset << ": the next comes " << month
                              << " days later, expected 29.2 to 34";
            const DayTime at = lunation_day_time(exact);
            for (const DayTime t : {seconds_later(at, -1), at, seconds_later(at, 1),
                                    seconds_later(at, 15 * 86400)}) {
                const WalkResult expected = reference_walk(t, offset);
                const LunationPair got = offset == 0.0 ? new_moons_around(t) : full_moons_around(t);
                const DayTime last = offset == 0.0 ? last_new_moon(t) : last_full_moon(t);
                ++checked;
                if ((got.latest == expected.latest && got.next == expected.next &&
                     last == expected.latest) ||
                    ++bad > 3)
                    continue;
                ADD_FAILURE() << "lunation " << k + offset << ", instant {" << t.day << ", "
                              << t.seconds << "}: expected {" << expected.latest.day << ", "
                              << expected.latest.seconds << "} and {" << expected.next.day
                              << ", " << expected.next.seconds << "}, got {" << got.latest.day
                              << ", " << got.latest.seconds << "} and {" << got.next.day << ", "
                              << got.next.seconds << "}, last {" << last.day << ", "
                              << last.seconds << "}";
            }
        }
    }
    EXPECT_EQ(bad, 0) << "of " << checked << " instants";
}

// Four instants of January 2000 stand in for a real new moon (N), full moon
// (F) and the two lunations after them; the value depends only on their
// phase angles.
struct ThithiFixture : ::testing::Test {
    DayTime new_moon = {36530, 22474};
    DayTime full_moon = {36544, 60124};
    double a = phase_at(new_moon);
    double b = phase_at(full_moon);
    double rate = (a - b) / 15.0;
};

TEST_F(ThithiFixture, WaxingCountsFromTheNewMoon) {
    const DayTime earlier_full = {36515, 19925};
    EXPECT_EQ(thithi_value(a, new_moon, {0, 0}, earlier_full, full_moon), 0.0);
    EXPECT_NEAR(thithi_value(a - 7.5 * rate, new_moon, {0, 0}, earlier_full, full_moon), 7.5,
                1e-12);
}

TEST_F(ThithiFixture, WaningCountsDownFromTheFullMoon) {
    // Waning: a is the phase at F1, b at N2; here F1 = full_moon, N2 = new_moon
    // (the order in time does not enter the arithmetic).
    const double v = thithi_value(b + 4.0 * rate, {36530, 0}, new_moon, full_moon, {0, 0});
    EXPECT_NEAR(v, -4.0, 1e-12);
}

TEST_F(ThithiFixture, HalfIsDecidedByNewMoonAgainstFullMoonAlone) {
    // Far ends equal, so only the choice of half changes the sign.
    const DayTime far = full_moon;
    const double x = a - 3.0 * rate;
    struct Case {
        const char* source;
        DayTime n1;
        DayTime f1;
        bool waxing;
    } cases[] = {
        {"new moon one second later on the same day", {36530, 22475}, {36530, 22474}, true},
        {"new moon one second earlier on the same day", {36530, 22474}, {36530, 22475}, false},
        {"same instant counts as waning", {36530, 22474}, {36530, 22474}, false},
        {"later day outweighs fewer seconds", {36531, 0}, {36530, 86399}, true},
    };
    for (const Case& c : cases) {
        const double v = thithi_value(x, c.n1, far, c.f1, far);
        EXPECT_EQ(v >= 0.0, c.waxing) << c.source << ": got " << v;
    }
}

TEST_F(ThithiFixture, LastHundredthBeforeFullMoonReadsAsWaning) {
    const DayTime earlier_full = {36515, 19925};
    EXPECT_EQ(thithi_value(a - 14.995 * rate, new_moon, {0, 0}, earlier_full, full_moon),
              -0.001);
    EXPECT_NEAR(thithi_value(a - 14.985 * rate, new_moon, {0, 0}, earlier_full, full_moon),
                14.985, 1e-9);
}

TEST_F(ThithiFixture, WaningValueOfFifteenIsKept) {
    const double v = thithi_value(a, {36530, 0}, new_moon, full_moon, {0, 0});
    EXPECT_NEAR(v, -15.0, 1e-12);
}

}  // namespace
}  // namespace velor
