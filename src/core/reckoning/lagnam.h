#pragma once
#include "calendar/calendar_types.h"
#include "reckoning/observer.h"

namespace velor {

struct Equatorial {
    double right_ascension;  // radians, (-pi, pi]
    double declination;      // radians, [-pi/2, pi/2]
};

// Ecliptic longitude and latitude (radians) of the date's equinox to right
// ascension and declination, with the true obliquity of the instant t.
Equatorial ecliptic_to_equatorial(DayTime t, double longitude, double latitude);

// The same with the obliquity (radians) given.
Equatorial ecliptic_to_equatorial(double obliquity, double longitude, double latitude);

// Tropical ecliptic longitude (radians, in [0, 2 pi)) of the ascendant, the
// point of the ecliptic rising on the eastern horizon, for a Gregorian date
// and Universal Time (weekday ignored) and a place. Latitudes nearer a pole
// than 89 degrees 59 minutes are taken as 89 degrees 59 minutes.
double lagnam_longitude(CalendarTime date, Observer observer);

}  // namespace velor
