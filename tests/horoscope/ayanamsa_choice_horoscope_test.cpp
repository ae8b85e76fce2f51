#include <gtest/gtest.h>

#include <cmath>

#include "base/angles.h"
#include "ephemeris/moon.h"
#include "ephemeris/moon_node.h"
#include "ephemeris/nutation.h"
#include "ephemeris/sun.h"
#include "reckoning/ayanamsa.h"
#include "horoscope/horoscope.h"

namespace velor {
namespace {

// Six hours after noon, hence 21600 seconds.
const DayTime instant{33191, 21600};  // 1990 November 15 18:00 UT
const Observer chennai{deg_to_rad(80.27), deg_to_rad(13.08)};

TEST(HoroscopeAyanamsa, VelorByDefaultAndByName) {
    const Horoscope plain = compute_horoscope(instant, chennai);
    const Horoscope named = compute_horoscope(instant, chennai, velor_ayanamsa());
    for (std::size_t slot = 0; slot < 10; ++slot) {
        EXPECT_EQ(plain.sidereal[slot].longitude, named.sidereal[slot].longitude) << slot;
        EXPECT_EQ(plain.navaamsam[slot].longitude, named.navaamsam[slot].longitude) << slot;
    }
    EXPECT_EQ(plain.ayanamsa, named.ayanamsa);
}

// Under another zodiac each body loses that ayanamsa, and the Moon, on the
// true equinox, the nutation in longitude besides; tropical leaves all.
TEST(HoroscopeAyanamsa, EveryBodyFollowsTheChoice) {
    const AyanamsaChoice lahiri = lahiri_ayanamsa();
    const Horoscope h = compute_horoscope(instant, chennai, lahiri);
    // The ayanamsa and the nutation of the theory's instant, TT.
    const DayTime tt = theory_instant(lahiri, instant);
    const double a = ayanamsa_radians(lahiri, tt);
    EXPECT_EQ(h.ayanamsa, a);
    EXPECT_NEAR(a * 57.2957795, 23.729596616, 1e-5) << "the reference table's Lahiri, ayanamsa.csv";
    for (std::size_t slot = 0; slot < 10; ++slot) {
        const double nutation_part = slot == slot_moon ? nutation(tt).longitude : 0.0;
        EXPECT_DOUBLE_EQ(h.sidereal[slot].longitude,
                         h.tropical[slot].longitude - (a + nutation_part))
            << slot;
        EXPECT_EQ(h.navaamsam[slot].longitude, h.sidereal[slot].longitude * 9.0) << slot;
    }
    const Horoscope tropical = compute_horoscope(instant, chennai, *parse_ayanamsa("tropical"));
    for (std::size_t slot = 0; slot < 10; ++slot)
        EXPECT_EQ(tropical.sidereal[slot].longitude, tropical.tropical[slot].longitude) << slot;
}

// The true node is on the true equinox, as the Moon is: under another
// zodiac Rahu and Ketu also lose the nutation; under the program's own every
// body loses the same amount. Every other body is the mean node's casting.
TEST(HoroscopeAyanamsa, TheTrueNodeIsTakenFromTheTrueEquinox) {
    for (const AyanamsaChoice& choice : {velor_ayanamsa(), lahiri_ayanamsa()}) {
        const Horoscope mean = compute_horoscope(instant, chennai, choice);
        const Horoscope h = compute_horoscope(instant, chennai, choice, NodeModel::true_node);
        // The theory's instant: TT in the modern zodiacs, as for every body.
        const DayTime theory{instant.day, instant.seconds + static_cast<int>(h.delta_t_seconds)};
        const double rahu = moon_true_node(theory);
        EXPECT_TRUE(h.true_node && !mean.true_node);
        EXPECT_EQ(mean.tropical[slot_rahu].longitude, moon_mean_node(theory));
        EXPECT_EQ(h.tropical[slot_rahu].longitude, rahu);
        EXPECT_EQ(h.tropical[slot_ketu].longitude, rahu + 3.141592654);
        const bool own = choice.model == AyanamsaModel::velor;
        for (const std::size_t slot : {std::size_t{slot_rahu}, std::size_t{slot_ketu}}) {
            const double expected =
                own ? sidereal_longitude(instant, h.tropical[slot].longitude)
                    : h.tropical[slot].longitude - (h.ayanamsa + nutation(theory).longitude);
            EXPECT_DOUBLE_EQ(h.sidereal[slot].longitude, expected) << slot;
            EXPECT_EQ(h.navaamsam[slot].longitude, h.sidereal[slot].longitude * 9.0) << slot;
        }
        for (std::size_t slot = 0; slot < 10; ++slot) {
            if (slot == slot_rahu || slot == slot_ketu) continue;
            EXPECT_EQ(h.sidereal[slot].longitude, mean.sidereal[slot].longitude) << slot;
            EXPECT_EQ(h.motion[slot].speed_degrees_per_day, mean.motion[slot].speed_degrees_per_day)
                << slot;
        }
    }
}

// The modern zodiacs read the theory at TT = UT + Delta T and see the
// aberrated Sun; the Lagnam stays on UT; velor reads the theory at UT with
// the geometric Sun, as its page always has.
TEST(HoroscopeAyanamsa, TheModernZodiacsReadTheTheoryAtTerrestrialTime) {
    const Horoscope lahiri = compute_horoscope(instant, chennai, lahiri_ayanamsa());
    const Horoscope own = compute_horoscope(instant, chennai);
    // 1990: Espenak and Meeus give 56.9 s (observed 56.9).
    EXPECT_EQ(lahiri.delta_t_seconds, 57);
    EXPECT_EQ(own.delta_t_seconds, 0);
    const DayTime tt{instant.day, instant.seconds + 57};
    EXPECT_EQ(lahiri.moon.longitude, moon_position(tt).longitude);
    EXPECT_EQ(lahiri.sun.longitude, sun_position(tt).longitude + deg_to_rad(aberration_arcsec / 3600.0));
    EXPECT_EQ(lahiri.tropical[slot_lagnam].longitude, own.tropical[slot_lagnam].longitude);
    EXPECT_EQ(own.moon.longitude, moon_position(instant).longitude);
    EXPECT_EQ(own.sun.longitude, sun_position(instant).longitude);
    // The Moon moves about 0.55 arc second a second: 57 s is half an arc minute.
    const double moved = (lahiri.moon.longitude - own.moon.longitude) * 57.2957795 * 3600.0;
    EXPECT_NEAR(moved, 57 * 0.55, 12.0) << "arc seconds";
    // The lunations are told in UT: the same new moon, 57 s earlier than in TT.
    EXPECT_NEAR(static_cast<double>(lahiri.n1.day - own.n1.day) * 86400 + lahiri.n1.seconds -
                    own.n1.seconds,
                -57.0, 0.5);
}

}  // namespace
}  // namespace velor
