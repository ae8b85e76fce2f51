#include "almanac/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "almanac/instant.h"
#include "almanac/apparent_sun.h"
#include "almanac/limbs.h"
#include "almanac/tamil_almanac.h"
#include "base/angles.h"
#include "reckoning/zodiac_division.h"

namespace velor {
namespace {

// The narrowed search must end on the second the plain bisection of the whole
// bracket does, however good or bad the guess, wherever the change lies:
// inside, at either end, or not at all.
TEST(FirstSecondReachedNear, EndsWhereTheWholeBisectionEnds) {
    const std::int64_t before = 1000;
    const std::int64_t after = 1000 + 345600;
    const std::int64_t changes[] = {before - 5, before, before + 1, before + 2, 70001,
                                    after - 1,  after,  after + 9};
    const std::int64_t guesses[] = {before - 86400, before, before + 1, 69999, 70000, 70001,
                                    70002,          after - 1, after, after + 86400};
    for (const std::int64_t change : changes) {
        const auto reached = [&](std::int64_t s) { return s >= change; };
        const std::int64_t expected = first_second_reached(before, after, reached);
        for (const std::int64_t guess : guesses) {
            EXPECT_EQ(first_second_reached_near(before, after, guess, reached), expected)
                << "change at " << change << ", guess " << guess;
        }
    }
}

// The limb ends as the hourly scan from `from` and the bisection of the hour
// that holds the edge found them, over instants spread across the range.
std::int64_t end_by_hourly_scan(Limb limb, const AyanamsaChoice& choice, int part,
                                std::int64_t from) {
    const double edge = two_pi * (part + 1) / limb_parts(limb);
    const auto past_edge = [&](std::int64_t s) {
        return wrap_half_turn(limb_angle(limb, choice, day_time_of(s)) - edge) >= 0.0;
    };
    std::int64_t before = from;
    std::int64_t after = from + 3600;
    for (int hour = 1; hour < 40 && !past_edge(after); ++hour) {
        before = after;
        after += 3600;
    }
    return first_second_reached(before, after, past_edge);
}

TEST(LimbPartEnd, EndsWhereTheHourlyScanEnds) {
    const AyanamsaChoice choice = lahiri_ayanamsa();
    const Limb limbs[] = {Limb::thithi, Limb::karana, Limb::nakshatra, Limb::pada, Limb::yoga};
    for (int i = 0; i < 24; ++i) {
        // From the year -5900 to 5500 in uneven steps, at odd seconds of the
        // day (the DayTime epoch is at the end of 1899).
        const std::int64_t from = -245000000000LL + i * 15600000037LL + i * 4111;
        for (const Limb limb : limbs) {
            const int part = limb_part_at(limb, choice, day_time_of(from));
            const std::int64_t expected = end_by_hourly_scan(limb, choice, part, from);
            const std::int64_t got = limb_part_end(limb, choice, part, from);
            EXPECT_EQ(got, expected) << "limb " << static_cast<int>(limb) << " from " << from
                                     << ": difference " << got - expected << " s";
        }
    }
}

// The sankranti as the day-wide bracket round the mean motion's guess, and
// its bisection, found it.
std::int64_t sankranti_by_day_bracket(int sign, std::int64_t before, const AyanamsaChoice& choice) {
    const double edge = sign * (two_pi / 12.0);
    const auto past_edge = [&](std::int64_t s) {
        return wrap_half_turn(sun_sidereal_longitude(choice, day_time_of(s)) - edge) >= 0.0;
    };
    const double past =
        reduce_longitude(sun_sidereal_longitude(choice, day_time_of(before)) - edge);
    const std::int64_t guess = before - std::llround(past / (two_pi / 365.2422) * 86400);
    std::int64_t after = before;
    if (guess + 2 * 86400 < before && past_edge(guess + 2 * 86400)) after = guess + 2 * 86400;
    std::int64_t earlier = std::min(after - 1, guess - 2 * 86400);
    for (int day = 0; day < 400 && past_edge(earlier); ++day) {
        after = earlier;
        earlier -= 86400;
    }
    return first_second_reached(earlier, after, past_edge);
}

// Over the range of years, with the Sun anywhere in its sign or signs
// behind, under sidereal and tropical zodiacs.
TEST(SankrantiBefore, EndsWhereTheDayBracketEnds) {
    AyanamsaChoice tropical;
    tropical.model = AyanamsaModel::tropical;
    const AyanamsaChoice choices[] = {lahiri_ayanamsa(), velor_ayanamsa(), tropical};
    for (int i = 0; i < 400; ++i) {
        const std::int64_t before = -245000000000LL + i * 930000000031LL / 1000 + i * 7777;
        const AyanamsaChoice& choice = choices[static_cast<std::size_t>(i) % std::size(choices)];
        const int sign_now = static_cast<int>(
            reduce_longitude(sun_sidereal_longitude(choice, day_time_of(before))) / (two_pi / 12.0));
        for (const int sign : {sign_now % 12, (sign_now + 11) % 12, (sign_now + i) % 12}) {
            const std::int64_t expected = sankranti_by_day_bracket(sign, before, choice);
            const std::int64_t got = sankranti_before(sign, before, choice);
            EXPECT_EQ(got, expected) << "sign " << sign << " before " << before
                                     << ": difference " << got - expected << " s";
        }
    }
}

}  // namespace
}  // namespace velor
