#include "almanac/limbs.h"

#include <algorithm>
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
        case Limb::karana: {
            // Both on the mean equinox: the Moon's nutation taken back out.
            const DayTime theory = theory_instant(choice, t);
            const MoonLongitude moon = moon_longitude_and_nutation(theory);
            return (moon.longitude - moon.nutation) - aberrated_sun_longitude(theory);
        }
        case Limb::nakshatra:
        case Limb::pada: return moon_sidereal_longitude(choice, t);
        case Limb::yoga: return sun_sidereal_longitude(choice, t) + moon_sidereal_longitude(choice, t);
    }
    return 0.0;
}

namespace {

// The mean rate (radians per second) of the angle each limb divides: the
// Moon's elongation, the Moon's longitude, and the Sun's and the Moon's
// together. The true rate strays from it by a quarter at most.
double mean_rate(Limb limb) {
    constexpr double per_day = two_pi / 360.0 / 86400.0;
    switch (limb) {
        case Limb::thithi:
        case Limb::karana: return 12.19 * per_day;
        case Limb::nakshatra:
        case Limb::pada: return 13.18 * per_day;
        case Limb::yoga: return 14.17 * per_day;
    }
    return 12.19 * per_day;
}

int part_of(Limb limb, double angle) {
    const int parts = limb_parts(limb);
    const double x = reduce_longitude(angle);
    const int part = static_cast<int>(x / two_pi * parts);
    return part < parts ? part : parts - 1;
}

// The limb's angle at the seconds a search asks, each computed once.
class LimbAngles {
public:
    LimbAngles(Limb limb, const AyanamsaChoice& choice) : limb_(limb), choice_(choice) {}
    double operator()(std::int64_t s) {
        return recent_(s, [&](std::int64_t t) { return limb_angle(limb_, choice_, day_time_of(t)); });
    }

private:
    Limb limb_;
    const AyanamsaChoice& choice_;
    RecentSeconds<8> recent_;
};

// The end of the part in force at `from`: the first second, within the
// 40 hours the hourly scan covers, at which the angle has passed the part's
// far edge. The angle grows by under 30 degrees in those hours, so the
// predicate changes there once; the search starts from a secant guess of
// the edge and bisects only the few seconds round it that the predicate
// confirms, which ends on the second the scan and its bisection reach.
// `rate` (radians per second) starts the secant steps.
std::int64_t part_end(Limb limb, int part, std::int64_t from, double rate, LimbAngles& angle) {
    const int parts = limb_parts(limb);
    const double edge = two_pi * (part + 1) / parts;
    const auto distance = [&](std::int64_t s) { return wrap_half_turn(angle(s) - edge); };
    // Negative before the edge, not negative from it on.
    const auto past_edge = [&](std::int64_t s) { return distance(s) >= 0.0; };
    const std::int64_t last = from + longest_scan_hours * hour_seconds;
    const std::int64_t step = from - std::llround(distance(from) / rate);
    const std::int64_t guess =
        secant_guess(from, std::clamp(step, from + 1, last), 8, distance);
    return first_second_reached_near(from, last, guess, past_edge);
}

}  // namespace

int limb_part_at(Limb limb, const AyanamsaChoice& choice, DayTime t) {
    return part_of(limb, limb_angle(limb, choice, t));
}

LimbParts limb_parts_at(const AyanamsaChoice& choice, DayTime t) {
    // The terms limb_angle forms, each read once.
    const DayTime theory = theory_instant(choice, t);
    const MoonLongitude moon_reading = moon_longitude_and_nutation(theory);
    const double moon = moon_reading.longitude;
    const double nutation_longitude = moon_reading.nutation;
    const double sun = aberrated_sun_longitude(theory);
    const double elongation = (moon - nutation_longitude) - sun;
    const double moon_sidereal = sidereal_from_true_equinox(choice, theory, moon, nutation_longitude);
    const double yoga = sidereal_from_mean_equinox(choice, theory, sun) + moon_sidereal;
    LimbParts parts;
    parts.thithi = part_of(Limb::thithi, elongation);
    parts.karana = part_of(Limb::karana, elongation);
    parts.nakshatra = part_of(Limb::nakshatra, moon_sidereal);
    parts.pada = part_of(Limb::pada, moon_sidereal);
    parts.yoga = part_of(Limb::yoga, yoga);
    return parts;
}

std::int64_t limb_part_end(Limb limb, const AyanamsaChoice& choice, int part, std::int64_t from) {
    LimbAngles angle(limb, choice);
    return part_end(limb, part, from, mean_rate(limb), angle);
}

LimbList limbs_of_span(Limb limb, const AyanamsaChoice& choice, std::int64_t start,
                       std::int64_t end) {
    LimbList list;
    const int parts = limb_parts(limb);
    LimbAngles angle(limb, choice);
    int part = part_of(limb, angle(start));
    std::int64_t from = start;
    // The mean rate starts the first search; each later one starts from the
    // rate over the part before, nearer the true one.
    double rate = mean_rate(limb);
    while (list.count < static_cast<int>(list.entries.size())) {
        const std::int64_t ends = part_end(limb, part, from, rate, angle);
        list.entries[static_cast<std::size_t>(list.count++)] = LimbEntry{part + 1, ends};
        if (ends >= end) break;
        const double moved = wrap_half_turn(angle(ends) - angle(from));
        if (ends > from && moved > 0.0) rate = moved / static_cast<double>(ends - from);
        part = (part + 1) % parts;
        from = ends;
    }
    return list;
}

}  // namespace velor
