#include "almanac/sunrise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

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

double altitude_of(const SunSight& sun, Observer place) {
    return std::asin(std::sin(place.latitude) * std::sin(sun.declination) +
                     std::cos(place.latitude) * std::cos(sun.declination) *
                         std::cos(sun.hour_angle));
}

// How far above the horizon of the definition the Sun stands at a second
// (above when not negative), with the sight it was told from.
struct Height {
    double above;
    SunSight sun;
};

Height height_of(const SunSight& sun, Observer place, SunriseDefinition definition) {
    const double altitude = altitude_of(sun, place);
    if (definition == SunriseDefinition::hindu) return {altitude, sun};
    const double distance = parallax_at_unit_distance / sun.parallax;
    const double semidiameter = semidiameter_arcsec / 3600.0 / distance;
    return {altitude + (semidiameter + refraction_arcmin / 60.0) * radians_per_degree, sun};
}

Height height_at(std::int64_t s, Observer place, SunriseDefinition definition) {
    return height_of(sun_sight(day_time_of(s), place.longitude), place, definition);
}

double above_horizon(std::int64_t s, Observer place, SunriseDefinition definition) {
    return height_at(s, place, definition).above;
}

// The transit nearest the guess at which the hour angle is `target` (0 the
// upper, pi the lower): Newton steps at the mean solar rate, which the true
// rate never leaves by more than a few parts in a thousand, so three steps
// settle it to the second.
// A step that leaves the second where it is leaves it there for every later
// step, so the steps end there, with the Sun's sight at that second.
struct SightedTransit {
    std::int64_t second;
    std::optional<SunSight> sight;  // sun_sight at `second`, where the steps took it
};

SightedTransit sighted_transit_near(std::int64_t guess, double target, Observer place) {
    constexpr double rate = two_pi / day_seconds;  // radians per second
    std::int64_t s = guess;
    for (int step = 0; step < 3; ++step) {
        const SunSight sun = sun_sight(day_time_of(s), place.longitude);
        const double off = wrap_half_turn(sun.hour_angle - target);
        const std::int64_t next = s - std::llround(off / rate);
        if (next == s) return {s, sun};
        s = next;
    }
    return {s, std::nullopt};
}

std::int64_t transit_near(std::int64_t guess, double target, Observer place) {
    return sighted_transit_near(guess, target, place).second;
}

// The altitude of the horizon of the definition (radians), as the distance
// at a second tells it.
double horizon_altitude(const Height& h, SunriseDefinition definition) {
    if (definition == SunriseDefinition::hindu) return 0.0;
    const double distance = parallax_at_unit_distance / h.sun.parallax;
    return -(semidiameter_arcsec / 3600.0 / distance + refraction_arcmin / 60.0) *
           radians_per_degree;
}

// Whether the Sun can meet the horizon only once between two transits: at
// any declination it takes between them, where it meets the horizon its
// hour angle is far enough from a transit that the turn of the sky outruns
// the change of declination many times over (the declination moves under
// half a degree a day, the hour angle a full turn). Near the poles and where
// the Sun only grazes the horizon it may not, and every second is searched.
// The heights may be taken up to an hour from the transits: the declination
// moves under 0.0003 radians in that hour, within the margin.
bool meets_horizon_once(const Height& a, const Height& b, Observer place, double horizon) {
    const double low = std::min(a.sun.declination, b.sun.declination) - 0.003;
    const double high = std::max(a.sun.declination, b.sun.declination) + 0.003;
    const auto clearance = [&](double declination) {
        const double across = std::cos(place.latitude) * std::cos(declination);
        const double along = std::sin(horizon) - std::sin(place.latitude) * std::sin(declination);
        return across * across - along * along;
    };
    return clearance(low) > 0.003 && clearance(high) > 0.003;
}

// A guess of the crossing from the declination at the transits: the hour
// angle at which a fixed Sun meets the horizon.
std::int64_t crossing_guess(std::int64_t a, const Height& at_a, std::int64_t b,
                            const Height& at_b, Observer place, double horizon, bool rising) {
    constexpr double rate = two_pi / day_seconds;  // radians per second
    const double declination = 0.5 * (at_a.sun.declination + at_b.sun.declination);
    const double c = (std::sin(horizon) - std::sin(place.latitude) * std::sin(declination)) /
                     (std::cos(place.latitude) * std::cos(declination));
    const double h = std::acos(std::clamp(c, -1.0, 1.0));
    // Setting runs from the upper transit at a, rising up to the upper one at b.
    if (rising) return b + std::llround((-h - wrap_half_turn(at_b.sun.hour_angle)) / rate);
    return a + std::llround((h - wrap_half_turn(at_a.sun.hour_angle)) / rate);
}

// The first second of a rising (above the horizon) or a setting (below it)
// between two transits that bracket it. Where the horizon is met only once
// the search starts from a guess refined by secant steps on the height, and
// reaches the second the bisection of the whole half-day would: the height
// changes sign once there, so any guess ends on that second. The guess is
// `seed` where given (a day's crossing from the days before it), else the
// fixed Sun's of crossing_guess.
std::int64_t crossing(std::int64_t a, const Height& at_a, std::int64_t b, const Height& at_b,
                      Observer place, SunriseDefinition definition, bool rising,
                      std::optional<std::int64_t> seed = std::nullopt) {
    RecentSeconds<8> recent;
    const auto above = [&](std::int64_t s) {
        if (s == a) return at_a.above;
        if (s == b) return at_b.above;
        return recent(s, [&](std::int64_t t) { return above_horizon(t, place, definition); });
    };
    const auto reached = [&](std::int64_t s) { return (above(s) >= 0.0) == rising; };
    const double horizon = horizon_altitude(at_a, definition);
    if (b - a < 4 || !meets_horizon_once(at_a, at_b, place, horizon))
        return first_second_reached(a, b, reached);
    const std::int64_t guess = std::clamp(
        seed ? *seed : crossing_guess(a, at_a, b, at_b, place, horizon, rising), a + 1, b - 1);
    // A seed is within a few seconds: one secant step over a second (whose
    // two heights the bracket round a seed within a second needs anyway).
    // The fixed Sun's guess is minutes out: steps over a minute.
    const std::int64_t near =
        seed ? secant_guess(guess, guess + (guess + 1 < b ? 1 : -1), 1, above)
             : secant_guess(guess, guess + (guess + 60 < b ? 60 : -60), 6, above);
    return first_second_reached_near(a, b, near, reached);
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

// The lower and upper transits of a run of civil dates, alternating (even
// indices lower, odd upper), from two days before the first date's local
// mean noon to three after the last's, each found from its own guess and
// measured when first asked, with the crossing of the horizon in each
// half-day that ends at a transit. Date j of the run reads indices 2j to
// 2j + 12: the guesses of consecutive dates are a day apart (a date's mean
// noon is the last's plus 86400 seconds), so a transit, its height and a
// half-day's crossing, computed once, are the very values a date's own
// search would compute.
class TransitRun {
public:
    TransitRun(CalendarTime first, int dates, Observer place, SunriseDefinition definition)
        : place_(place), definition_(definition) {
        CalendarTime noon_ut = first;
        noon_ut.hour = 12;
        noon_ut.minute = 0;
        noon_ut.second = 0;
        // Local mean noon, which the zone may put up to 14 hours from UT noon.
        mean_noon_ = seconds_of(date_to_day_time(noon_ut)) -
                     std::llround(place.longitude / two_pi * static_cast<double>(day_seconds));
        const auto n = static_cast<std::size_t>(2 * (dates - 1) + transits_per_date);
        transits_.resize(n);
        sights_.resize(n);
        heights_.resize(n);
        crossings_.resize(n);
        found_.assign(n, false);
        measured_.assign(n, false);
        crossed_.assign(n, false);
    }

    // Transits a date reads, and the margin within which a transit keeps
    // to its guess (the equation of time stays within the hour).
    static constexpr int transits_per_date = 13;
    static constexpr std::int64_t guess_margin = 6 * 3600;

    static bool is_upper(int g) { return g % 2 == 1; }

    std::int64_t guess(int g) const {
        return mean_noon_ + (g / 2 - 2) * day_seconds - (is_upper(g) ? 0 : day_seconds / 2);
    }

    std::int64_t transit(int g) {
        const auto i = static_cast<std::size_t>(g);
        if (!found_[i]) {
            const SightedTransit t = sighted_transit_near(guess(g), is_upper(g) ? 0.0 : pi, place_);
            transits_[i] = t.second;
            sights_[i] = t.sight;
            found_[i] = true;
        }
        return transits_[i];
    }

    const Height& height(int g) {
        const auto i = static_cast<std::size_t>(g);
        if (!measured_[i]) {
            // The sight the transit's search ended on, where it ended on one.
            const std::int64_t s = transit(g);
            heights_[i] = sights_[i] ? height_of(*sights_[i], place_, definition_)
                                     : height_at(s, place_, definition_);
            measured_[i] = true;
        }
        return heights_[i];
    }

    // The rising (odd g) or setting (even g) between transits g - 1 and g,
    // which the caller has seen to bracket one. Where the same crossing of
    // the day before is known, its time from its transit, moved on by its
    // change from the day before that where known too, seeds the search: a
    // guess within seconds where the fixed Sun's is minutes out.
    std::int64_t crossing_before(int g) {
        const auto i = static_cast<std::size_t>(g);
        if (!crossed_[i]) {
            std::optional<std::int64_t> seed;
            if (g >= 3 && crossed_[i - 2]) {
                const std::int64_t offset = crossings_[i - 2] - transits_[i - 2];
                std::int64_t trend = 0;
                if (g >= 5 && crossed_[i - 4]) trend = offset - (crossings_[i - 4] - transits_[i - 4]);
                seed = transit(g) + offset + trend;
            }
            crossings_[i] = crossing(transit(g - 1), height(g - 1), transit(g), height(g), place_,
                                     definition_, is_upper(g), seed);
            crossed_[i] = true;
        }
        return crossings_[i];
    }

    Observer place() const { return place_; }
    SunriseDefinition definition() const { return definition_; }

private:
    Observer place_;
    SunriseDefinition definition_;
    std::int64_t mean_noon_ = 0;
    std::vector<std::int64_t> transits_;
    std::vector<std::optional<SunSight>> sights_;
    std::vector<Height> heights_;
    std::vector<std::int64_t> crossings_;
    std::vector<bool> found_, measured_, crossed_;
};

// The sun of one date of a run (j its place in the run), from the
// transits from two days before its mean noon to three after it: more
// than the civil day and the next one in any zone. A transit is sought only
// when a half-day it bounds may meet the civil day or the next one: one more
// than six hours outside its guess's reach cannot.
SolarDay solar_day_of_run(TransitRun& run, int j, CalendarTime date, int zone_minutes) {
    const std::int64_t start = local_midnight(date, zone_minutes);
    // Only the civil day and the next one are asked about (a sunset may be
    // sought up to a day after the sunrise, still within them).
    const std::int64_t first_wanted = start;
    const std::int64_t last_wanted = start + 2 * day_seconds;
    const std::int64_t margin = TransitRun::guess_margin;
    Crossings c;
    for (int k = 1; k < TransitRun::transits_per_date; ++k) {
        const int g = 2 * j + k;
        if (run.guess(g) + margin < first_wanted) continue;
        if (run.guess(g - 1) - margin >= last_wanted) continue;
        if (run.transit(g) < first_wanted || run.transit(g - 1) >= last_wanted) continue;
        const double before = run.height(g - 1).above;
        const double now = run.height(g).above;
        if (TransitRun::is_upper(g) && before < 0.0 && now >= 0.0) {
            c.rises[static_cast<std::size_t>(c.rise_count++)] = run.crossing_before(g);
        } else if (!TransitRun::is_upper(g) && before >= 0.0 && now < 0.0) {
            c.sets[static_cast<std::size_t>(c.set_count++)] = run.crossing_before(g);
        }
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
        day.kind = above_horizon(start + day_seconds / 2, run.place(), run.definition()) >= 0.0
                       ? SolarDayKind::polar_day
                       : SolarDayKind::polar_night;
    }
    return day;
}

// The first rising (or setting) in [from, to) of those solar_day_of_run
// lists for date j of the run, whose civil day begins at `start`: its
// half-days taken in order, each passed over where solar_day_of_run passes
// it over, where its crossing cannot fall in [from, to) (the crossing lies
// after the half-day's first transit and not after its second), or where
// the Sun does not cross the horizon in it; the first crossing found in
// [from, to) is the first of the list there.
std::optional<std::int64_t> first_listed_crossing(TransitRun& run, int j, std::int64_t start,
                                                  bool rising, std::int64_t from,
                                                  std::int64_t to) {
    const std::int64_t first_wanted = start;
    const std::int64_t last_wanted = start + 2 * day_seconds;
    const std::int64_t margin = TransitRun::guess_margin;
    for (int k = 1; k < TransitRun::transits_per_date; ++k) {
        const int g = 2 * j + k;
        if (TransitRun::is_upper(g) != rising) continue;
        if (run.guess(g) + margin < first_wanted) continue;
        if (run.guess(g - 1) - margin >= last_wanted) continue;
        const std::int64_t b = run.transit(g);
        if (b < first_wanted || b < from) continue;
        const std::int64_t a = run.transit(g - 1);
        if (a >= last_wanted || a >= to) continue;
        const double before = run.height(g - 1).above;
        const double now = run.height(g).above;
        const bool crosses = rising ? before < 0.0 && now >= 0.0 : before >= 0.0 && now < 0.0;
        if (!crosses) continue;
        const std::int64_t c = run.crossing_before(g);
        if (c >= from && c < to) return c;
    }
    return std::nullopt;
}

}  // namespace

double sun_altitude(DayTime t, Observer place) {
    return altitude_of(sun_sight(t, place.longitude), place);
}

SolarDay solar_day(CalendarTime date, int zone_minutes, Observer place,
                   SunriseDefinition definition) {
    TransitRun run(date, 1, place, definition);
    return solar_day_of_run(run, 0, date, zone_minutes);
}

std::vector<SolarDay> solar_days(CalendarTime first, int count, int zone_minutes, Observer place,
                                 SunriseDefinition definition) {
    std::vector<SolarDay> days;
    if (count < 1) return days;
    TransitRun run(first, count, place, definition);
    days.reserve(static_cast<std::size_t>(count));
    for (int j = 0; j < count; ++j)
        days.push_back(solar_day_of_run(run, j, date_after(first, j), zone_minutes));
    return days;
}

HinduDaySun hindu_day_sun(std::int64_t at, CalendarTime date, int zone_minutes, Observer place,
                          SunriseDefinition definition) {
    // The day before and the date: a run of two, the date second.
    const CalendarTime day_before = date_after(date, -1);
    TransitRun run(day_before, 2, place, definition);
    HinduDaySun day;
    day.date = date;
    int j = 1;
    std::int64_t start = local_midnight(date, zone_minutes);
    day.sunrise = first_listed_crossing(run, j, start, true, start, start + day_seconds);
    if (day.sunrise && at < *day.sunrise) {
        day.date = day_before;
        j = 0;
        start = local_midnight(day_before, zone_minutes);
        day.sunrise = first_listed_crossing(run, j, start, true, start, start + day_seconds);
    }
    const std::int64_t from = day.sunrise ? *day.sunrise : start;
    day.sunset = first_listed_crossing(run, j, start, false, from, from + day_seconds);
    return day;
}

namespace {

// The passes of first_sunset over the half-days from an upper to the next
// lower transit that overlap [from, to), in order; `found` takes each
// half-day in which the Sun sets (its transits and heights) and tells
// whether the search ends there.
template <class Found>
void sunset_passes(std::int64_t from, std::int64_t to, Observer place,
                   SunriseDefinition definition, Found found) {
    std::int64_t upper = transit_near(from, 0.0, place);
    if (upper > from) upper = transit_near(upper - day_seconds, 0.0, place);
    // Each pass moves on by a day; an interval of at most a few days takes a
    // few passes.
    for (int pass = 0; pass < 8 && upper < to; ++pass) {
        const std::int64_t lower = transit_near(upper + day_seconds / 2, pi, place);
        if (lower > from) {
            const Height at_upper = height_at(upper, place, definition);
            if (at_upper.above >= 0.0) {
                const Height at_lower = height_at(lower, place, definition);
                if (at_lower.above < 0.0 && found(upper, at_upper, lower, at_lower)) return;
            }
        }
        upper = transit_near(lower + day_seconds / 2, 0.0, place);
    }
}

}  // namespace

std::optional<std::int64_t> first_sunset(std::int64_t from, std::int64_t to, Observer place,
                                         SunriseDefinition definition) {
    std::optional<std::int64_t> sunset;
    sunset_passes(from, to, place, definition,
                  [&](std::int64_t upper, const Height& at_upper, std::int64_t lower,
                      const Height& at_lower) {
                      const std::int64_t set =
                          crossing(upper, at_upper, lower, at_lower, place, definition, false);
                      if (set >= from && set < to) sunset = set;
                      return sunset.has_value();
                  });
    return sunset;
}

namespace {

bool sets_between_transits(std::int64_t from, std::int64_t to, Observer place,
                           SunriseDefinition definition) {
    bool sets = false;
    sunset_passes(from, to, place, definition,
                  [&](std::int64_t upper, const Height& at_upper, std::int64_t lower,
                      const Height& at_lower) {
                      const double horizon = horizon_altitude(at_upper, definition);
                      if (lower - upper < 4 || !meets_horizon_once(at_upper, at_lower, place, horizon)) {
                          const std::int64_t set =
                              crossing(upper, at_upper, lower, at_lower, place, definition, false);
                          sets = set >= from && set < to;
                          return sets;
                      }
                      // The Sun sets once in the half-day, at the first second
                      // below the horizon: it has not set by from - 1 when
                      // still above there, and has set by to - 1 when below.
                      const bool not_before_from =
                          from - 1 <= upper || above_horizon(from - 1, place, definition) >= 0.0;
                      const bool before_to =
                          to - 1 >= lower || above_horizon(to - 1, place, definition) < 0.0;
                      sets = not_before_from && before_to;
                      return sets;
                  });
    return sets;
}

// The same answer with the transits at local mean noon and midnight, which
// the true ones never leave by an hour (the equation of time stays within a
// third of one): where no transit lies within the hour of the interval's
// ends, and the Sun at each transit stands far enough from the horizon that
// an hour cannot change its side, no comparison the passes make depends on
// the transits' seconds. Otherwise the transits are sought.
std::optional<bool> sets_between_mean_transits(std::int64_t from, std::int64_t to,
                                               Observer place, SunriseDefinition definition) {
    constexpr std::int64_t hour = 3600;
    // Within the hour of a transit the height moves by under 0.035 radians.
    constexpr double clear_of_horizon = 0.08;
    const std::int64_t longitude_seconds =
        std::llround(place.longitude / two_pi * static_cast<double>(day_seconds));
    // The last mean upper transit at or before `from`: a day's noon (where
    // the DayTime's day begins) less the longitude's time.
    std::int64_t day = (from + longitude_seconds) / day_seconds;
    if (day * day_seconds - longitude_seconds > from) --day;
    const std::int64_t first_upper = day * day_seconds - longitude_seconds;
    if (from - first_upper <= hour || first_upper + day_seconds - from <= hour) return std::nullopt;
    const auto clear = [&](const Height& h) { return std::fabs(h.above) >= clear_of_horizon; };
    for (int pass = 0; pass < 8; ++pass) {
        const std::int64_t upper = first_upper + pass * day_seconds;
        const std::int64_t lower = upper + day_seconds / 2;
        if (upper - hour >= to) return false;
        if (lower + hour <= from) continue;
        // Where a transit lies within the hour of `to` (the passes may end
        // before this one) or of `from` (this one may be passed over), the
        // answer is still told when the pass, made, would find no sunset.
        const bool pass_made = upper + hour < to;
        const bool pass_counted = lower - hour > from;
        const Height at_upper = height_at(upper, place, definition);
        if (!clear(at_upper)) return std::nullopt;
        if (at_upper.above < 0.0) {
            if (!pass_made) return false;
            continue;
        }
        const Height at_lower = height_at(lower, place, definition);
        if (!clear(at_lower)) return std::nullopt;
        if (at_lower.above >= 0.0) {
            if (!pass_made) return false;
            continue;
        }
        if (!meets_horizon_once(at_upper, at_lower, place, horizon_altitude(at_upper, definition)))
            return std::nullopt;
        // As in sets_between_transits, each comparison with a transit told by
        // the hour's margin.
        bool sets = true;
        if (from - 1 > upper + hour)
            sets = above_horizon(from - 1, place, definition) >= 0.0;
        else if (from - 1 > upper - hour)
            return std::nullopt;
        if (sets) {
            if (to - 1 < lower - hour)
                sets = above_horizon(to - 1, place, definition) < 0.0;
            else if (to - 1 < lower + hour)
                return std::nullopt;
        }
        if (sets) {
            if (pass_made && pass_counted) return true;
            return std::nullopt;
        }
        if (!pass_made) return false;
    }
    return false;
}

// How far a Sun fixed at a declination clears the horizon of the definition
// at the transits, as sines: its altitude's over the horizon's at the upper
// transit, and the horizon's over its altitude's at the lower one. Both
// positive where the Sun rises and sets. Over a short range of declinations
// each is least, and greatest, at an end: each is a cosine of latitude -+
// declination plus a constant, the cosine is monotonic on any range that
// holds neither 0 nor a half-turn (latitude -+ declination stays within 2.1
// radians of 0), and where the range holds 0 it is near 1 at both ends.
struct TransitClearance {
    double upper;
    double lower;
};

TransitClearance transit_clearance(double sin_declination, double cos_declination,
                                   double sin_latitude, double cos_latitude,
                                   double sin_horizon) {
    const double across = cos_latitude * cos_declination;
    const double along = sin_horizon - sin_latitude * sin_declination;
    return {across - along, across + along};
}

// How far the declination may move in 1.6 days either way from a second at
// which it is `declination`: from sin(dec) = sin(obliquity) sin(longitude)
// its rate is sqrt(sin^2 obliquity - sin^2 dec) / cos(dec) times the Sun's
// in longitude, which lessens as |dec| grows. From the year -6000 to 6000
// the obliquity stays under 24.4 degrees, the Sun moves under 0.0179
// radians a day (0.0182 allowed) and the declination under 0.0075 a day, so
// in that time under 0.012, and the rate is bounded by its value 0.02 nearer
// the equator.
double declination_reach(double declination) {
    constexpr double sin_obliquity = 0.4163;  // sin(24.6 degrees), rounded up
    constexpr double sun_rate = 0.0182;       // radians a day
    const double x = std::max(0.0, std::fabs(declination) - 0.02);
    const double spread = std::max(0.0, sin_obliquity * sin_obliquity - std::sin(x) * std::sin(x));
    return std::min(0.02, 1.6 * sun_rate * std::sqrt(spread) / std::cos(x) + 0.0005);
}

// The same answer from one sight of the Sun at the interval's last second,
// and at most one more at the second before it, for an interval of at most
// a day, wherever the Sun keeps ordinary days or does not set at all.
//
// The passes look only at transits from 1.6 days before the last second to
// 0.6 after it, where the declination lies within declination_reach of its
// value there, and at each transit they measure the Sun within a second of
// it, where the hour angle is within 1e-4 of the transit's and the height
// within 1e-8 of a fixed Sun's (and the visible horizon, with the Sun's
// distance, moves under 1e-5 in a day).
//
// Where over that range of declinations the Sun is kept above the horizon
// at the lower transit, or below it at the upper one, by more than 0.001,
// no pass finds a sunset.
//
// Where it clears the horizon at both transits and the product of the least
// clearances exceeds meets_horizon_once's margin, the Sun stands above the
// horizon at each upper transit and below it at each lower one, and sets
// exactly once in each half-day from an upper to a lower transit, far from
// both, at any declination it takes (as meets_horizon_once tells). The
// passes then find a sunset in [from, to) exactly when the count of sunsets
// up to a second, N, grows from from - 1 to to - 1, and N needs no transit's
// second: with H a second's hour angle brought into (-pi, pi] and n the
// count of the upper transit it is measured from,
//   N = n + (1 if H > 0 and the Sun is below the horizon, else 0),
// which agrees on both sides of a transit (near an upper one the Sun is
// above, near a lower one below). From two seconds' hour angles the count of
// upper transits between them, n(to - 1) - n(from - 1), is the whole number
// nearest to (turn - H(to - 1) + H(from - 1)) / 2 pi, where the turn of the
// sky over the interval, the mean rate times its length, is within 0.0025 of
// the true one over a day (the Sun's right ascension moves 0.90 to 1.13
// degrees a day against the stars' 360.99 a day).
//
// The second before `from` need not be looked at where its place in N is
// plain from the hour angle the mean rate gives it (within 0.0025 of the
// true one) and the last second's declination (within 0.0075): in the rising
// half-day its term is 0, and elsewhere the height's sine over the horizon's,
// sin(lat) sin(dec) + cos(lat) cos(dec) cos(H) - sin(horizon), moves by at
// most the sum of the changes of dec and H and of the horizon's sine, so
// where it lies more than 0.02 from zero it tells the side of the horizon.
// Near a lower transit the hour angle is taken as pi: below the horizon
// there, n and the term then make the N of either side.
std::optional<bool> sets_between_by_phase(std::int64_t from, std::int64_t to, Observer place,
                                          SunriseDefinition definition) {
    constexpr double rate = two_pi / day_seconds;  // radians per second
    constexpr double never_sets_margin = 0.001;
    constexpr double clearance_margin = 0.003;
    constexpr double phase_margin = 0.01;
    constexpr double height_margin = 0.02;
    const std::int64_t span = to - from;
    if (span < 1 || span > day_seconds) return std::nullopt;

    const Height at_last = height_at(to - 1, place, definition);
    const double sin_horizon = std::sin(horizon_altitude(at_last, definition));
    const double sin_latitude = std::sin(place.latitude);
    const double cos_latitude = std::cos(place.latitude);
    const double sin_declination = std::sin(at_last.sun.declination);
    const double cos_declination = std::cos(at_last.sun.declination);
    // The ends of the range of declinations, by the sum formulas.
    const double reach = declination_reach(at_last.sun.declination);
    const double sin_margin = std::sin(reach);
    const double cos_margin = std::cos(reach);
    const TransitClearance low = transit_clearance(
        sin_declination * cos_margin - cos_declination * sin_margin,
        cos_declination * cos_margin + sin_declination * sin_margin, sin_latitude, cos_latitude,
        sin_horizon);
    const TransitClearance high = transit_clearance(
        sin_declination * cos_margin + cos_declination * sin_margin,
        cos_declination * cos_margin - sin_declination * sin_margin, sin_latitude, cos_latitude,
        sin_horizon);
    if (std::max(low.upper, high.upper) < -never_sets_margin ||
        std::max(low.lower, high.lower) < -never_sets_margin)
        return false;
    const double least_upper = std::min(low.upper, high.upper);
    const double least_lower = std::min(low.lower, high.lower);
    if (!(least_upper > 0.0 && least_lower > 0.0 &&
          least_upper * least_lower > clearance_margin))
        return std::nullopt;

    const double turn = rate * static_cast<double>(span);
    const double h_last = wrap_half_turn(at_last.sun.hour_angle);
    const int n_last_term = h_last > 0.0 && at_last.above < 0.0 ? 1 : 0;

    double h_first = wrap_half_turn(h_last - turn);
    int n_first_term = -1;
    const bool near_lower = std::fabs(h_first) >= pi - phase_margin;
    if (!near_lower && h_first < -phase_margin) {
        n_first_term = 0;
    } else {
        const double height = sin_latitude * sin_declination +
                              cos_latitude * cos_declination * std::cos(h_first) - sin_horizon;
        if (height > height_margin && !near_lower) {
            n_first_term = 0;
        } else if (height < -height_margin && near_lower) {
            h_first = pi;
            n_first_term = 1;
        } else if (height < -height_margin && h_first > phase_margin) {
            n_first_term = 1;
        }
    }
    if (n_first_term < 0) {
        const Height at_first = height_at(from - 1, place, definition);
        h_first = wrap_half_turn(at_first.sun.hour_angle);
        n_first_term = h_first > 0.0 && at_first.above < 0.0 ? 1 : 0;
    }
    const std::int64_t transits = std::llround((turn - h_last + h_first) / two_pi);
    return transits + n_last_term - n_first_term > 0;
}

}  // namespace

bool sets_between(std::int64_t from, std::int64_t to, Observer place,
                  SunriseDefinition definition) {
    if (const std::optional<bool> quick = sets_between_by_phase(from, to, place, definition))
        return *quick;
    if (const std::optional<bool> quick = sets_between_mean_transits(from, to, place, definition))
        return *quick;
    return sets_between_transits(from, to, place, definition);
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
