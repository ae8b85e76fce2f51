#pragma once
#include <array>

namespace velor {

// Geocentric position of one body. The Sun and the Moon fill all four fields;
// the planets fill longitude and latitude only (the others stay 0.0).
struct BodyPosition {
    double longitude = 0.0;     // ecliptic, radians
    double latitude = 0.0;      // ecliptic, radians
    double mean_anomaly = 0.0;  // radians, in (-pi, pi]
    double parallax = 0.0;      // horizontal parallax, radians
};

// Storage order of the ten bodies of a horoscope.
enum BodySlot : int {
    slot_moon = 0,
    slot_mercury = 1,
    slot_venus = 2,
    slot_mars = 3,
    slot_jupiter = 4,
    slot_saturn = 5,
    slot_rahu = 6,
    slot_ketu = 7,
    slot_sun = 8,
    slot_lagnam = 9,
};

using BodyTable = std::array<BodyPosition, 10>;

// The order in which the report and both charts list the bodies:
// LG, SU, MO, MA, ME, JU, VE, SA, RA, KE.
inline constexpr std::array<int, 10> report_order = {
    slot_lagnam, slot_sun,    slot_moon,   slot_mars, slot_mercury,
    slot_jupiter, slot_venus, slot_saturn, slot_rahu, slot_ketu};

// Two-letter chart codes, indexed by slot.
inline constexpr std::array<const char*, 10> body_codes = {
    "MO", "ME", "VE", "MA", "JU", "SA", "RA", "KE", "SU", "LG"};

}  // namespace velor
