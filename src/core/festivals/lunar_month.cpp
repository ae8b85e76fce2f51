#include "festivals/lunar_month.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "almanac/apparent_sun.h"
#include "almanac/instant.h"
#include "almanac/limbs.h"
#include "base/angles.h"
#include "reckoning/zodiac_division.h"

namespace velor {
namespace {

constexpr std::array<const char*, 12> amanta_names = {
    "Chaitra", "Vaishakha", "Jyeshtha", "Ashadha", "Shravana", "Bhadrapada",
    "Ashvina", "Kartika",   "Margashirsha", "Pausha", "Magha", "Phalguna"};
constexpr std::array<const char*, 12> tamil_forms = {
    "Chithirai", "Vaikasi",  "Aani",    "Aadi", "Aavani", "Purattasi",
    "Aippasi",   "Karthigai", "Margazhi", "Thai", "Maasi",  "Panguni"};

constexpr double day_seconds = 86400.0;
// The least rate of the elongation, radians a second (10.0 degrees a day,
// under the true least): a hop of the distance left at this rate never
// passes the new moon.
constexpr double least_rate = 10.0 * pi / 180.0 / day_seconds;
// Hop while more than a thithi and a half is left.
constexpr double near_enough = 18.0 * pi / 180.0;

int sign_at(std::int64_t s, const AyanamsaChoice& choice) {
    const double x = reduce_longitude(sun_sidereal_longitude(choice, day_time_of(s)));
    const int sign = static_cast<int>(x / (two_pi / 12.0));
    return sign < 12 ? sign : 11;
}

}  // namespace

const char* lunar_month_name(int number) {
    return amanta_names[static_cast<std::size_t>((number + 11) % 12)];
}

const char* lunar_month_tamil_name(int number) {
    return tamil_forms[static_cast<std::size_t>((number + 11) % 12)];
}

std::int64_t new_moon_after(std::int64_t from, const AyanamsaChoice& choice) {
    std::int64_t s = from;
    for (int hop = 0; hop < 40; ++hop) {
        const double left = two_pi - reduce_longitude(limb_angle(Limb::thithi, choice, day_time_of(s)));
        if (left <= near_enough) break;
        s += std::llround((left - near_enough * 0.5) / least_rate * 0.6);
    }
    int part = limb_part_at(Limb::thithi, choice, day_time_of(s));
    for (;;) {
        const std::int64_t ends = limb_part_end(Limb::thithi, choice, part, s);
        if (part == 29) return ends;
        part += 1;
        s = ends;
    }
}

std::vector<Lunation> lunations_between(std::int64_t from, std::int64_t to,
                                        const AyanamsaChoice& choice) {
    // The new moon before `from`: the first after a point before it and
    // after the one before that, stepped on while the next one is not after
    // `from`. The elongation at `from`, e, has grown since the last new moon
    // at under 15.5 degrees a day and over 10, so that moon lies less than
    // e / 10 days back and the one before it at least e / 15.5 + 29.2 days
    // back: half a day more than e / 10 lies between them.
    const double elongation =
        reduce_longitude(limb_angle(Limb::thithi, choice, day_time_of(from))) * 180.0 / pi;
    std::int64_t start =
        new_moon_after(from - std::llround((elongation / 10.0 + 0.5) * day_seconds), choice);
    std::int64_t next = new_moon_after(start, choice);
    while (next <= from) {
        start = next;
        next = new_moon_after(start, choice);
    }
    std::vector<Lunation> list;
    int sign = sign_at(start, choice);
    while (start < to) {
        const int next_sign = sign_at(next, choice);
        Lunation l;
        l.start = start;
        l.end = next;
        l.number = (sign + 1) % 12 + 1;
        l.adhika = next_sign == sign;
        l.kshaya = (next_sign - sign + 12) % 12 == 2;
        list.push_back(l);
        start = next;
        sign = next_sign;
        if (start < to) next = new_moon_after(start, choice);
    }
    return list;
}

LunarMonth lunar_month_of(const Lunation& lunation, int thithi_at_sunrise) {
    LunarMonth m;
    m.amanta = lunation.number;
    m.adhika = lunation.adhika;
    m.purnimanta = thithi_at_sunrise <= 15 || lunation.adhika ? lunation.number
                                                             : lunation.number % 12 + 1;
    return m;
}

}  // namespace velor
