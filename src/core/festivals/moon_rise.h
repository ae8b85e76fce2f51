#pragma once
#include <cstdint>
#include <optional>

#include "calendar/calendar_types.h"
#include "reckoning/observer.h"

namespace velor {

// How far (radians) the upper limb of the Moon stands above the sea-level
// horizon with the standard 34' of refraction, at an instant and place: the
// topocentric geometric altitude of the Moon's centre plus 34' plus the
// topocentric semi-diameter, asin(1737.4 km / topocentric distance).
// Topocentric: the observer on the reference ellipsoid (equatorial radius
// 6378.14 km, flattening 1/298.257, Meeus, Astronomical Algorithms, ch. 11)
// at sea level, the Moon's distance from its horizontal parallax. The Moon
// is the program's own (moon_position), on the true equator and equinox of
// date, the hour angle from the apparent sidereal time.
double moon_upper_limb_height(DayTime t, Observer place);

// The first moonrise and the first moonset (UT seconds: the first second at
// which the upper limb is above, or below, the horizon after one at which it
// was not) at or after `from` and before `to`; empty where there is none.
// The height is sampled every 20 minutes (the Moon's altitude moves under
// 16 degrees an hour, so only a grazing pass within 20 minutes, at high
// latitudes, can be missed) and each change bisected to the second. A
// sample's side of the horizon is told without computing it where the last
// height computed lies farther from the horizon than the Moon can move in
// between, which leaves every answer as computing it would.
struct MoonRiseSet {
    std::optional<std::int64_t> rise;
    std::optional<std::int64_t> set;
};
MoonRiseSet moon_rise_set(std::int64_t from, std::int64_t to, Observer place);

// moon_rise_set's rise alone, the search ending there.
std::optional<std::int64_t> first_moonrise(std::int64_t from, std::int64_t to, Observer place);

}  // namespace velor
