/*
 * Finds which part of a circle an angle of the Sun and Moon lies in, and the second at which it
 * leaves that part. A span is listed by taking the part at its start, then using each end found as
 * the start of the next search.
 */
#include "almanac/limbs.h"

#include <cmath>

#include "almanac/apparent_sun.h"
#include "almanac/instant.h"
#include "almanac/search.h"
#include "base/angles.h"
#include "ephemeris/moon.h"
#include "ephemeris/nutation.h"
#include "reckoning/zodiac_division.h"

namespace velor {
namespace {

constexpr std::int64_t hour_seconds = 3600;
// Longer than any part lasts (a nakshatra at the Moon's slowest, 27 hours).
constexpr int longest_scan_hours = 40;

}  // namespace

int limb_parts(Limb limb) {
    switch (limb) {
        case Limb::thithi: return 30;
        case Limb::karana: return 60;
        case Limb::nakshatra: return 27;
        case Limb::pada: return 108;
        case Limb::yoga: return 27;
    }
    return 1;
}

double limb_angle(Limb limb, const AyanamsaChoice& choice, DayTime t) {
    switch (limb) {
        case Limb::thithi:
        case Limb::karana:
            // Both on the mean equinox: the Moon's nutation taken back out.
            return (moon_position(t).longitude - nutation(t).longitude) -
                   aberrated_sun_longitude(t);
        case Limb::nakshatra:
        case Limb::pada: return moon_sidereal_longitude(choice, t);
        case Limb::yoga: return sun_sidereal_longitude(choice, t) + moon_sidereal_longitude(choice, t);
    }
    return 0.0;
}

int limb_part_at(Limb limb, const AyanamsaChoice& choice, DayTime t) {
    const int parts = limb_parts(limb);
    const double x = reduce_longitude(limb_angle(limb, choice, t));
    const int part = static_cast<int>(x / two_pi * parts);
    // Rounding can lift an angle just short of a full turn to parts itself; it then stays in the
    // last part.
    return part < parts ? part : parts - 1;
}

std::int64_t limb_part_end(Limb limb, const AyanamsaChoice& choice, int part, std::int64_t from) {
    const int parts = limb_parts(limb);
    // For the last part the edge is a full turn, which the wrapped difference below treats the
    // same as 0.
    const double edge = two_pi * (part + 1) / parts;
    // Negative before the edge, not negative from it on.
    const auto past_edge = [&](std::int64_t s) {
        return wrap_half_turn(limb_angle(limb, choice, day_time_of(s)) - edge) >= 0.0;
    };
    std::int64_t before = from;
    std::int64_t after = from + hour_seconds;
    // Leaves the edge between before and after, as the bisection needs: a part ending 5 h 20 min
    // after from stops with before at 5 h and after at 6 h.
    for (int hour = 1; hour < longest_scan_hours && !past_edge(after); ++hour) {
        before = after;
        after += hour_seconds;
    }
    return first_second_reached(before, after, past_edge);
}

LimbList limbs_of_span(Limb limb, const AyanamsaChoice& choice, std::int64_t start,
                       std::int64_t end) {
    LimbList list;
    const int parts = limb_parts(limb);
    int part = limb_part_at(limb, choice, day_time_of(start));
    std::int64_t from = start;
    while (list.count < static_cast<int>(list.entries.size())) {
        const std::int64_t ends = limb_part_end(limb, choice, part, from);
        list.entries[static_cast<std::size_t>(list.count++)] = LimbEntry{part + 1, ends};
        // A part ending exactly at end closes the list, since the next one would not begin before
        // end.
        if (ends >= end) break;
        // The circle closes here: karana 60, part 59, is followed by part 0, listed as 1.
        part = (part + 1) % parts;
        from = ends;
    }
    return list;
}

}  // namespace velor
