/*
 * Turns positions taken shortly before and after an instant into each body's sidereal speed, then
 * derives the retrograde and combust marks from it. Tropical tables are built at both ends,
 * differenced, and reduced by the ayanamsa's own drift over the same interval. The caller's
 * sidereal table serves only the combustion test, so it must belong to the same instant and
 * choice.
 */
#include "horoscope/motion.h"

#include <cmath>
#include <cstddef>

#include "base/angles.h"
#include "calendar/gregorian.h"
#include "calendar/instant_seconds.h"
#include "ephemeris/moon.h"
#include "ephemeris/planet_positions.h"
#include "ephemeris/sun.h"
#include "reckoning/ayanamsa.h"
#include "reckoning/lagnam.h"

namespace velor {
namespace {

constexpr std::int64_t body_step_seconds = 3600;
constexpr std::int64_t lagnam_step_seconds = 60;

DayTime shifted(DayTime t, std::int64_t seconds) { return day_time_of(seconds_of(t) + seconds); }

double ayanamsa_at(const AyanamsaChoice& choice, DayTime t) {
    return choice.model == AyanamsaModel::velor ? ayanamsa(t) : ayanamsa_radians(choice, t);
}

// An angle in radians brought into [-pi, pi], in degrees.
double signed_degrees(double radians) { return std::remainder(radians, two_pi) * degrees_per_radian; }

// Degrees a day of a longitude (radians) taken `step` seconds either side.
double rate(double before, double after, std::int64_t step) {
    // The wrap keeps a crossing of 0 degrees small: 359.98 to 0.02 gives 0.04, not -359.96, and
    // over an hour either side that is 0.04 * 12 = 0.48 degrees a day. It holds only while the
    // true change stays under half a turn.
    return signed_degrees(after - before) * 86400.0 / (2.0 * static_cast<double>(step));
}

}  // namespace

BodyTable tropical_bodies_at(DayTime t, Observer place, double rahu_longitude) {
    BodyTable bodies{};
    const BodyPosition sun = sun_position(t);
    planet_positions(t, sun, bodies);
    bodies[slot_rahu].longitude = rahu_longitude;
    bodies[slot_rahu].latitude = 0.0;
    // Copied once Rahu's latitude is zeroed, so both nodes lie on the ecliptic.
    bodies[slot_ketu] = bodies[slot_rahu];
    bodies[slot_ketu].longitude = bodies[slot_rahu].longitude + 3.141592654;
    bodies[slot_moon] = moon_position(t);
    bodies[slot_sun] = sun;
    bodies[slot_lagnam].longitude = lagnam_longitude(day_time_to_gregorian(t), place);
    return bodies;
}

MotionTable body_motion(DayTime now, Observer place, const AyanamsaChoice& choice,
                        const BodyTable& sidereal, NodeLongitude node) {
    const DayTime before = shifted(now, -body_step_seconds);
    const DayTime after = shifted(now, body_step_seconds);
    const BodyTable early = tropical_bodies_at(before, place, node(before));
    const BodyTable late = tropical_bodies_at(after, place, node(after));
    const double precession =
        rate(ayanamsa_at(choice, before), ayanamsa_at(choice, after), body_step_seconds);

    MotionTable motion{};
    for (std::size_t slot = 0; slot < motion.size(); ++slot) {
        motion[slot].speed_degrees_per_day =
            rate(early[slot].longitude, late[slot].longitude, body_step_seconds) - precession;
    }
    const double lagnam_before = lagnam_longitude(
        day_time_to_gregorian(shifted(now, -lagnam_step_seconds)), place);
    const double lagnam_after =
        lagnam_longitude(day_time_to_gregorian(shifted(now, lagnam_step_seconds)), place);
    // Replaces the hourly figure the loop stored in this slot.
    motion[slot_lagnam].speed_degrees_per_day =
        rate(lagnam_before, lagnam_after, lagnam_step_seconds) - precession;

    // Must precede the combustion test, which picks its orb by this mark.
    for (BodyMotion& m : motion) m.retrograde = m.speed_degrees_per_day < 0.0;
    const double sun = sidereal[slot_sun].longitude;
    for (const CombustOrb& orb : classical_combust_orbs) {
        const auto slot = static_cast<std::size_t>(orb.slot);
        const double apart = std::fabs(signed_degrees(sidereal[slot].longitude - sun));
        // Mercury 13 degrees from the Sun is combust when direct (orb 14) but not when retrograde
        // (orb 12); a distance equal to the orb is outside.
        motion[slot].combust =
            apart < (motion[slot].retrograde ? orb.retrograde_degrees : orb.degrees);
    }
    return motion;
}

}  // namespace velor
