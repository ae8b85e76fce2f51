#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "calendar/calendar_types.h"

namespace velor {

// Which zodiac the sidereal longitudes are counted in.
enum class AyanamsaModel {
    velor,          // the program's own straight line (the page's default)
    lahiri,
    raman,
    krishnamurti,
    fagan_bradley,
    tropical,       // no ayanamsa: longitudes from the equinox of date
    user,           // a value at an epoch given on the command line
};

// A choice of ayanamsa, a plain value. Every model but velor and tropical is
// a mean ayanamsa: its value at an epoch carried by the general precession
// in longitude.
struct AyanamsaChoice {
    AyanamsaModel model = AyanamsaModel::velor;
    double epoch_days = 0.0;     // days from the DayTime epoch (JD 2415020.0)
    double epoch_degrees = 0.0;  // the ayanamsa at the epoch
    // The name as the outputs show it: "lahiri", or "user:2000-01-01:23.85"
    // as it was given. Terminated text.
    std::array<char, 40> name{};
};

// "velor", "lahiri", "raman", "krishnamurti", "fagan-bradley", "tropical" or
// "user:YYYY-MM-DD:DEGREES" (year 0001 to 9999 in four digits, a real date,
// the epoch at 0h UT; DEGREES a decimal number, optionally signed, at most
// 360 in size), each in any case, or chitrapaksha (lahiri) or kp
// (krishnamurti); the choice's name is the one above in small letters.
// Nothing for any other text.
std::optional<AyanamsaChoice> parse_ayanamsa(std::string_view text);

inline constexpr const char* ayanamsa_forms =
    "velor, lahiri, raman, krishnamurti, fagan-bradley, tropical or user:YYYY-MM-DD:DEGREES";

// The program's own ayanamsa, as the horoscope has always used it.
AyanamsaChoice velor_ayanamsa();
// The almanacs' usual one.
AyanamsaChoice lahiri_ayanamsa();

// The seconds the theory's time runs ahead of UT at a UT instant under the
// choice: 0 under velor, whose horoscope and almanac read their instant as
// the theory's own as the page always has; Delta T (delta_t_seconds,
// Espenak and Meeus) rounded to the nearest second under every other model,
// so that the Sun, Moon and planets are those of TT = UT + Delta T. Sidereal
// time, the Lagnam, sunrise and sunset stay on UT.
std::int64_t theory_lead_seconds(const AyanamsaChoice& choice, DayTime ut);

// The instant the theory is evaluated at for a UT instant: ut plus
// theory_lead_seconds.
DayTime theory_instant(const AyanamsaChoice& choice, DayTime ut);

// General precession in longitude since J2000.0, IAU 2006, in seconds of arc,
// T in Julian centuries from J2000.0.
double general_precession_arcsec(double centuries_from_j2000);

// The ayanamsa at the instant, in radians: for velor the program's own value,
// for tropical 0, else the mean ayanamsa.
double ayanamsa_radians(const AyanamsaChoice& choice, DayTime t);

// Sidereal longitude (radians, not reduced) of a longitude referred to the
// mean equinox of date (the program's Sun and planets, the Lagnam): the
// ayanamsa subtracted. t is the theory's instant (theory_instant).
double sidereal_from_mean_equinox(const AyanamsaChoice& choice, DayTime t, double longitude);

// The same for a longitude on the true equinox of date (the program's Moon):
// the mean ayanamsa plus the nutation in longitude subtracted. Under velor
// the program's own ayanamsa alone is subtracted, as the page defines it;
// tropical leaves the longitude as it is.
double sidereal_from_true_equinox(const AyanamsaChoice& choice, DayTime t, double longitude);

// The same with the nutation in longitude at t already known (the value of
// nutation_in_longitude, which nutation's longitude field equals).
double sidereal_from_true_equinox(const AyanamsaChoice& choice, DayTime t, double longitude,
                                  double nutation_longitude);

// The Moon's sidereal longitude (radians, not reduced) under the choice at
// a UT instant, the theory read at theory_instant.
double moon_sidereal_longitude(const AyanamsaChoice& choice, DayTime t);

}  // namespace velor
