#pragma once
#include "horoscope/horoscope.h"
#include "matching/chevvai.h"
#include "matching/match.h"
#include "request/request.h"

namespace velor::matching {

// What a birth gives the matching: the Moon's star and pada, and the
// Chevvai dosham of the horoscope.
struct BirthStar {
    MatchStar star{};         // pada 1..4
    ChevvaiDosham chevvai{};
};

// The star and pada of a sidereal longitude (radians) as the horoscope's
// JSON gives them: the star its nakshatra_index plus 1 (index 27, the last
// hair below a full turn, is the circle's start again, star 1), the pada
// floor(sidereal_degrees / (360/108)) mod 4 + 1 of the same longitude.
MatchStar star_of_longitude(double sidereal);

// The sign 0..11 of a sidereal longitude as the JSON's sign_index gives it,
// its index 12 (the same hair) read as Mesham.
int sign_of_longitude(double sidereal);

// The reading of a horoscope: its Moon's star and pada, and Chevvai dosham
// from the signs of its Mars, Lagnam, Moon and Venus.
BirthStar birth_star(const Horoscope& horoscope);

// The horoscope of a request (its UT entries set) cast as the horoscope's
// JSON casts it, and read.
BirthStar birth_star(const HoroscopeRequest& request);

}  // namespace velor::matching
