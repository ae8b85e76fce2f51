#include "almanac/sunrise.h"

#include <array>
#include <cmath>

#include "almanac/apparent_sun.h"
#include "almanac/instant.h"
#include "almanac/search.h"
#include "base/angles.h"
#include "ephemeris/sun.h"

namespace velor {
namespace {

constexpr std::int64_t day_seconds = 86400;
constexpr double refraction_arcmin = 34.0;
// The Sun's semidiameter at one astronomical unit.
constexpr double semidiameter_arcsec = 959.63;
// The parallax field of the Sun's record at one astronomical unit.
constexpr double parallax_at_unit_distance = 4.26345e-05;

double hour_angle(DayTime t, Observer place) { return sun_sight(t, place.longitude).hour_angle; }

// Above the horizon of the definition when not negative.
double above_horizon(std::int64_t s, Observer place, SunriseDefinition definition) {
    const DayTime t = day_time_of(s);
    const double altitude = sun_altitude(t, place);
    if (definition == SunriseDefinition::hindu) return altitude;
    const double distance = parallax_at_unit_distance / sun_position(t).parallax;
    const double semidiameter = semidiameter_arcsec / 3600.0 / distance;
    return altitude + (semidiameter + refraction_arcmin / 60.0) * radians_per_degree;
}

// The transit nearest the guess at which the hour angle is `target` (0 the
// upper, pi the lower): Newton steps at the mean solar rate, which the true
// rate never leaves by more than a few parts in a thousand, so three steps
// settle it to the second.
std::int64_t transit_near(std::int64_t guess, double target, Observer place) {
    constexpr double rate = two_pi / day_seconds;  // radians per second
    std::int64_t s = guess;
    for (int step = 0; step < 3; ++step) {
        const double off = wrap_half_turn(hour_angle(day_time_of(s), place) - target);
        s -= std::llround(off / rate);
    }
    return s;
}

// The first second of a rising (above the horizon) or a setting (below it)
// between two transits that bracket it.
std::int64_t crossing(std::int64_t a, std::int64_t b, Observer place,
                      SunriseDefinition definition, bool rising) {
    return first_second_reached(a, b, [&](std::int64_t s) {
        return (above_horizon(s, place, definition) >= 0.0) == rising;
    });
}

struct Crossings {
    std::array<std::int64_t, 16> rises{}, sets{};
    int rise_count = 0, set_count = 0;
};

std::optional<std::int64_t> first_in(const std::array<std::int64_t, 16>& list, int count,
                                     std::int64_t from, std::int64_t to) {
    for (int i = 0; i < count; ++i) {
        if (list[static_cast<std::size_t>(i)] >= from && list[static_cast<std::size_t>(i)] < to)
            return list[static_cast<std::size_t>(i)];
    }
    return std::nullopt;
}

}  // namespace

double sun_altitude(DayTime t, Observer place) {
    const SunSight sun = sun_sight(t, place.longitude);
    return std::asin(std::sin(place.latitude) * std::sin(sun.declination) +
                     std::cos(place.latitude) * std::cos(sun.declination) *
                         std::cos(sun.hour_angle));
}

SolarDay solar_day(CalendarTime date, int zone_minutes, Observer place,
                   SunriseDefinition definition) {
    const std::int64_t start = local_midnight(date, zone_minutes);
    CalendarTime noon_ut = date;
    noon_ut.hour = 12;
    noon_ut.minute = 0;
    noon_ut.second = 0;
    // Local mean noon, which the zone may put up to 14 hours from UT noon.
    const std::int64_t mean_noon =
        seconds_of(date_to_day_time(noon_ut)) -
        std::llround(place.longitude / two_pi * static_cast<double>(day_seconds));

    // Lower and upper transits, alternating, from two days before the date
    // to three after it: more than the civil day and the next one in any zone.
    std::array<std::int64_t, 13> transits{};
    std::array<bool, 13> upper{};
    for (int k = 0; k < 13; ++k) {
        const bool is_upper = k % 2 == 1;
        const std::int64_t guess =
            mean_noon + (k / 2 - 2) * day_seconds - (is_upper ? 0 : day_seconds / 2);
        transits[static_cast<std::size_t>(k)] = transit_near(guess, is_upper ? 0.0 : pi, place);
        upper[static_cast<std::size_t>(k)] = is_upper;
    }

    // Only the civil day and the next one are asked about (a sunset may be
    // sought up to a day after the sunrise, still within them).
    const std::int64_t first_wanted = start;
    const std::int64_t last_wanted = start + 2 * day_seconds;
    Crossings c;
    double before = above_horizon(transits[0], place, definition);
    for (std::size_t k = 1; k < transits.size(); ++k) {
        if (transits[k] < first_wanted || transits[k - 1] >= last_wanted) {
            before = above_horizon(transits[k], place, definition);
            continue;
        }
        const double now = above_horizon(transits[k], place, definition);
        if (upper[k] && before < 0.0 && now >= 0.0) {
            c.rises[static_cast<std::size_t>(c.rise_count++)] =
                crossing(transits[k - 1], transits[k], place, definition, true);
        } else if (!upper[k] && before >= 0.0 && now < 0.0) {
            c.sets[static_cast<std::size_t>(c.set_count++)] =
                crossing(transits[k - 1], transits[k], place, definition, false);
        }
        before = now;
    }

    SolarDay day;
    const std::int64_t end = start + day_seconds;
    day.sunrise = first_in(c.rises, c.rise_count, start, end);
    day.sunset_in_day = first_in(c.sets, c.set_count, start, end);
    day.sunset = day.sunrise ? first_in(c.sets, c.set_count, *day.sunrise, *day.sunrise + day_seconds)
                             : day.sunset_in_day;
    day.next_sunrise = first_in(c.rises, c.rise_count, end, end + day_seconds);
    if (day.sunrise && day.sunset_in_day) {
        day.kind = SolarDayKind::normal;
    } else if (day.sunrise) {
        day.kind = SolarDayKind::no_set;
    } else if (day.sunset_in_day) {
        day.kind = SolarDayKind::no_rise;
    } else {
        day.kind = above_horizon(start + day_seconds / 2, place, definition) >= 0.0
                       ? SolarDayKind::polar_day
                       : SolarDayKind::polar_night;
    }
    return day;
}

std::optional<std::int64_t> first_sunset(std::int64_t from, std::int64_t to, Observer place,
                                         SunriseDefinition definition) {
    std::int64_t upper = transit_near(from, 0.0, place);
    if (upper > from) upper = transit_near(upper - day_seconds, 0.0, place);
    // Each pass moves on by a day; an interval of at most a few days takes a
    // few passes.
    for (int pass = 0; pass < 8 && upper < to; ++pass) {
        const std::int64_t lower = transit_near(upper + day_seconds / 2, pi, place);
        if (lower > from && above_horizon(upper, place, definition) >= 0.0 &&
            above_horizon(lower, place, definition) < 0.0) {
            const std::int64_t set = crossing(upper, lower, place, definition, false);
            if (set >= from && set < to) return set;
        }
        upper = transit_near(lower + day_seconds / 2, 0.0, place);
    }
    return std::nullopt;
}

const char* solar_day_words(SolarDayKind kind) {
    switch (kind) {
        case SolarDayKind::normal: return "the Sun rises and sets";
        case SolarDayKind::no_rise: return "the Sun does not rise this day";
        case SolarDayKind::no_set: return "the Sun does not set this day";
        case SolarDayKind::polar_day: return "the Sun does not set this day (polar day)";
        case SolarDayKind::polar_night: return "the Sun does not rise this day (polar night)";
    }
    return "";
}

}  // namespace velor
