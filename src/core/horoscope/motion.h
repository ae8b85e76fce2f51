#pragma once
#include <array>

#include "calendar/calendar_types.h"
#include "ephemeris/body_position.h"
#include "reckoning/ayanamsa_choice.h"
#include "reckoning/observer.h"

namespace velor {

// How a body moves at the instant of a horoscope.
struct BodyMotion {
    double speed_degrees_per_day = 0.0;  // of the sidereal longitude
    bool retrograde = false;             // the speed is negative
    bool combust = false;                // within its orb of the Sun
};

using MotionTable = std::array<BodyMotion, 10>;  // by slot

// A planet's orb of combustion, degrees from the Sun, direct and retrograde.
struct CombustOrb {
    int slot = 0;
    double degrees = 0.0;
    double retrograde_degrees = 0.0;
};

// The classical orbs (Surya Siddhanta, chapter 9, as the jathagam reads
// them): Moon 12, Mars 17, Mercury 14 (12 retrograde), Jupiter 11, Venus 10
// (8 retrograde), Saturn 15. The Sun, the nodes and the Lagnam are never
// combust.
inline constexpr std::array<CombustOrb, 6> classical_combust_orbs = {{
    {slot_moon, 12.0, 12.0},
    {slot_mars, 17.0, 17.0},
    {slot_mercury, 14.0, 12.0},
    {slot_jupiter, 11.0, 11.0},
    {slot_venus, 10.0, 8.0},
    {slot_saturn, 15.0, 15.0},
}};

// The tropical longitudes (radians) of the ten bodies at an instant, formed
// as compute_horoscope forms them, with Rahu the node given in radians and
// Ketu opposite; latitudes and the other fields as the theories give them.
BodyTable tropical_bodies_at(DayTime t, Observer place, double rahu_longitude);

// Which Rahu: the node's tropical longitude at an instant, radians.
using NodeLongitude = double (*)(DayTime t);

// Each body's speed from a symmetric difference of the program's own
// positions (an hour either side; a minute for the Lagnam, which turns once
// a day) less the ayanamsa's, retrograde when negative, and combust when
// within its classical orb of the Sun on the sidereal longitudes of the
// horoscope (radians, as compute_horoscope leaves them).
MotionTable body_motion(DayTime now, Observer place, const AyanamsaChoice& choice,
                        const BodyTable& sidereal, NodeLongitude node);

}  // namespace velor
