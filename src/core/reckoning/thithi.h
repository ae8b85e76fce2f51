#pragma once
#include <array>

#include "calendar/calendar_types.h"
#include "ephemeris/body_position.h"
#include "base/exact_arithmetic.h"

namespace velor {

// Names of the two halves of the lunar month, indexed 0 waning, 1 waxing.
inline constexpr std::array<const char*, 2> paksha_names = {
    "krishNa paksham (waning)",
    "shukla paksham (waxing)",
};

// The Moon's phase angle (radians, about pi at new moon and about 0 at full
// moon) from the Sun's longitude and mean anomaly and the Moon's longitude,
// latitude and mean anomaly.
double moon_phase_angle(BodyPosition sun, BodyPosition moon);

// Source: the mean phases of the Moon and their periodic terms in
// J. Meeus, Astronomical Formulae for Calculators (Willmann-Bell), chapter on
// the phases of the Moon.
// Instant, in days from the epoch, of lunation k: whole k is a new moon,
// k + 0.5 the full moon after it; k = 0 falls on 1900 January 1.
double lunation_time(double k);

// Splits a lunation instant (days from the epoch) into whole days, floored,
// and seconds past that day's noon, 0 to 86399.
DayTime lunation_day_time(double t);

// The latest new moon, and the latest full moon, whose exact instant is not
// later than t.
DayTime last_new_moon(DayTime t);
DayTime last_full_moon(DayTime t);

// The latest lunation of a kind not later than t, and the one after it, as
// last_new_moon (or last_full_moon) finds it 35 days after the first one's
// day: the next lunation, computed straight from its number (the same number
// the search would end on).
struct LunationPair {
    DayTime latest;
    DayTime next;
};
LunationPair new_moons_around(DayTime t);
LunationPair full_moons_around(DayTime t);

// Thithis elapsed in the current half: not negative in the waxing half (N1
// later than F1), negative in the waning half. phase is the phase angle now;
// N2 and F2 are the new and full moons after N1 and F1.
double thithi_value(double phase, DayTime n1, DayTime n2, DayTime f1, DayTime f2);

}  // namespace velor
