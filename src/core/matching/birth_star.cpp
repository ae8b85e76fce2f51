/*
 * Turns a cast horoscope into what the matching needs: the Moon's longitude becomes a 1-based star
 * and pada, and four signs go on to chevvai_dosham; a request is cast first and then read the same
 * way.
 */
#include "matching/birth_star.h"

#include <cmath>
#include <cstddef>

#include "reckoning/zodiac_division.h"

namespace velor::matching {

MatchStar star_of_longitude(double sidereal) {
    const int index = nakshatra_position(sidereal).index;
    const double degrees = body_line_degrees(sidereal);
    // At 95 degrees the quotient is 28.5, so the pada is 28 % 4 + 1 = 1. A floor of 108 also wraps
    // to pada 1, in step with index 27 read as star 1.
    const int pada_number = static_cast<int>(std::floor(degrees / (360.0 / 108.0)));  // 0..108
    return MatchStar{index >= star_count ? 1 : index + 1, pada_number % 4 + 1};
}

int sign_of_longitude(double sidereal) {
    const int index = sign_position(sidereal).index;
    return index >= sign_count ? 0 : index;
}

BirthStar birth_star(const Horoscope& h) {
    const auto sign = [&h](int slot) {
        return sign_of_longitude(h.sidereal[static_cast<std::size_t>(slot)].longitude);
    };
    BirthStar b;
    b.star = star_of_longitude(h.sidereal[slot_moon].longitude);
    b.chevvai = chevvai_dosham(sign(slot_mars), sign(slot_lagnam), sign(slot_moon), sign(slot_venus));
    return b;
}

BirthStar birth_star(const HoroscopeRequest& request) { return birth_star(cast_record(request)); }

}  // namespace velor::matching
