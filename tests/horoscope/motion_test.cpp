#include "horoscope/motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "base/angles.h"
#include "horoscope/horoscope.h"
#include "reckoning/zodiac_division.h"
#include "support/fixture_table.h"

namespace velor {
namespace {

int slot_of(const std::string& code) {
    for (int slot = 0; slot < 10; ++slot) {
        if (code == body_codes[static_cast<std::size_t>(slot)]) return slot;
    }
    return -1;
}

// Reference: body_speeds.csv, PyEphem's apparent longitudes of date
// (tools/generate-motion-fixture). Speeds agree within 0.5 % or 0.005
// degrees a day, and the sign wherever the reference is 0.02 from zero.
TEST(BodyMotion, SpeedsAgreeWithTheReferenceEphemeris) {
    const auto rows = test_support::read_fixture("body_speeds.csv");
    ASSERT_GT(rows.size(), 400u);
    int signs_checked = 0;
    for (const auto& row : rows) {
        const DayTime t{std::stoi(row.at("day")), std::stoi(row.at("seconds"))};
        const int slot = slot_of(row.at("body"));
        ASSERT_GE(slot, 0) << row.at("body");
        const double expected = std::stod(row.at("speed_degrees_per_day"));
        const BodyMotion got =
            compute_horoscope(t, Observer{0.0, 0.0}).motion[static_cast<std::size_t>(slot)];
        const double difference = got.speed_degrees_per_day - expected;
        EXPECT_TRUE(std::fabs(difference) <= 0.005 ||
                    std::fabs(difference) <= 0.005 * std::fabs(expected))
            << row.at("body") << " at day " << t.day << " s " << t.seconds << ": expected "
            << expected << ", got " << got.speed_degrees_per_day << ", difference " << difference;
        if (std::fabs(expected) > 0.02) {
            EXPECT_EQ(got.retrograde, expected < 0.0)
                << row.at("body") << " at day " << t.day << ": expected speed " << expected;
            ++signs_checked;
        }
    }
    EXPECT_GT(signs_checked, 400);
}

// The Lagnam turns once a sidereal day and a little more; the mean node
// goes back 0.053 degrees a day.
TEST(BodyMotion, LagnamAndNodeRates) {
    std::mt19937 draw(7);
    std::uniform_int_distribution<int> day(0, 73000), second(0, 86399);
    double lagnam_sum = 0.0;
    for (int i = 0; i < 200; ++i) {
        const Horoscope h = compute_horoscope(DayTime{day(draw), second(draw)},
                                              Observer{1.4, 0.23});
        lagnam_sum += h.motion[slot_lagnam].speed_degrees_per_day;
        EXPECT_NEAR(h.motion[slot_rahu].speed_degrees_per_day, -0.0530, 0.0005);
        EXPECT_TRUE(h.motion[slot_rahu].retrograde && h.motion[slot_ketu].retrograde);
    }
    EXPECT_NEAR(lagnam_sum / 200.0, 361.0, 15.0);
}

// The true node swings about the mean one: on average it goes back as fast,
// but it stands still and turns forward at times (a quarter of them), never
// faster than 0.3 degrees a day, and its retrograde mark follows its speed.
TEST(BodyMotion, TheTrueNodeMovesBothWays) {
    std::mt19937 draw(17);
    std::uniform_int_distribution<int> day(-36523, 73049), second(0, 86399);
    double sum = 0.0;
    int forward = 0;
    const int count = 1000;
    for (int i = 0; i < count; ++i) {
        const Horoscope h = compute_horoscope(DayTime{day(draw), second(draw)}, Observer{1.4, 0.23},
                                              velor_ayanamsa(), NodeModel::true_node);
        const BodyMotion& rahu = h.motion[slot_rahu];
        sum += rahu.speed_degrees_per_day;
        EXPECT_EQ(rahu.retrograde, rahu.speed_degrees_per_day < 0.0);
        EXPECT_NEAR(h.motion[slot_ketu].speed_degrees_per_day, rahu.speed_degrees_per_day, 1e-9);
        EXPECT_LT(std::fabs(rahu.speed_degrees_per_day), 0.3);
        if (!rahu.retrograde) ++forward;
    }
    EXPECT_NEAR(sum / count, -0.053, 0.02);
    EXPECT_GT(forward, count / 10);
    EXPECT_LT(forward, count / 2);
}

// Combust follows the classical orbs on the record's own sidereal
// longitudes, the smaller orb for retrograde Mercury and Venus.
TEST(BodyMotion, CombustByTheClassicalOrbs) {
    struct Orb {
        int slot;
        double direct, retrograde;
    };
    const Orb orbs[] = {{slot_moon, 12, 12},    {slot_mars, 17, 17},  {slot_mercury, 14, 12},
                        {slot_jupiter, 11, 11}, {slot_venus, 10, 8}, {slot_saturn, 15, 15}};
    std::mt19937 draw(11);
    std::uniform_int_distribution<int> day(0, 73000), second(0, 86399);
    int combust = 0;
    for (int i = 0; i < 1500; ++i) {
        const Horoscope h = compute_horoscope(DayTime{day(draw), second(draw)},
                                              Observer{0.0, 0.0});
        const double sun = body_line_degrees(h.sidereal[slot_sun].longitude);
        for (const Orb& orb : orbs) {
            const auto s = static_cast<std::size_t>(orb.slot);
            double apart = std::fabs(body_line_degrees(h.sidereal[s].longitude) - sun);
            if (apart > 180.0) apart = 360.0 - apart;
            const double limit = h.motion[s].retrograde ? orb.retrograde : orb.direct;
            if (std::fabs(apart - limit) < 1e-6) continue;
            EXPECT_EQ(h.motion[s].combust, apart < limit)
                << body_codes[s] << " " << apart << " degrees from the Sun, orb " << limit;
            combust += h.motion[s].combust;
        }
        for (const int slot : {slot_sun, slot_rahu, slot_ketu, slot_lagnam}) {
            EXPECT_FALSE(h.motion[static_cast<std::size_t>(slot)].combust) << body_codes[slot];
        }
    }
    EXPECT_GT(combust, 500);
}

}  // namespace
}  // namespace velor
