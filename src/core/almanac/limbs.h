#pragma once
#include <array>
#include <cstdint>

#include "calendar/calendar_types.h"
#include "reckoning/ayanamsa_choice.h"

namespace velor {

// The limbs of the day that divide a circle: each is the whole part of an
// angle over its width.
enum class Limb {
    thithi,     // the Moon's elongation from the Sun, 30 of 12 degrees
    karana,     // the same, 60 halves of a thithi
    nakshatra,  // the Moon's sidereal longitude, 27 of 13 deg 20 min
    pada,       // the same, 108 quarters of a nakshatra
    yoga,       // the sum of the sidereal longitudes of Sun and Moon, 27 parts
};

// How many parts the limb divides the circle into.
int limb_parts(Limb limb);

// The angle the limb divides (radians, not reduced) at a UT instant, the
// theory read at theory_instant (TT but under velor). The Sun is the
// aberrated one; the elongation depends on the ayanamsa only through that
// instant.
double limb_angle(Limb limb, const AyanamsaChoice& choice, DayTime t);

// The part (0 to parts - 1) in force at an instant.
int limb_part_at(Limb limb, const AyanamsaChoice& choice, DayTime t);

// The second at which part `part`, in force at `from`, ends: the first second
// at which the angle has passed the part's far edge, within the 40 hours an
// hourly scan from `from` would cover. The angle only grows (the Moon never
// goes back, and outruns the Sun), by less than a degree an hour, so the
// predicate changes once there: secant steps guess the edge, and a bracket
// of a few seconds round the guess is bisected.
std::int64_t limb_part_end(Limb limb, const AyanamsaChoice& choice, int part, std::int64_t from);

// One limb of a span of the day: the part (1 to parts) and when it ends.
struct LimbEntry {
    int number = 0;
    std::int64_t ends = 0;  // UT seconds from the DayTime epoch
};

struct LimbList {
    std::array<LimbEntry, 12> entries{};
    int count = 0;
};

// The part in force at `start` and every later one that begins before `end`,
// each with the second it ends.
LimbList limbs_of_span(Limb limb, const AyanamsaChoice& choice, std::int64_t start,
                       std::int64_t end);

}  // namespace velor
