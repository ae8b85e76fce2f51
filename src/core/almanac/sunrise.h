#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/calendar_types.h"
#include "reckoning/observer.h"

namespace velor {

enum class SunriseDefinition {
    hindu,    // the centre of the disc on the geometric horizon, no refraction
    visible,  // the upper limb, with 34 arc minutes of refraction
};

// How the Sun keeps a civil day at the place.
enum class SolarDayKind {
    normal,       // it rises and sets within the day
    no_rise,      // it sets but does not rise
    no_set,       // it rises but does not set
    polar_day,    // above the horizon the whole day
    polar_night,  // below it the whole day
};

struct SolarDay {
    SolarDayKind kind = SolarDayKind::normal;
    // UT seconds from the DayTime epoch; empty where there is none.
    std::optional<std::int64_t> sunrise;       // the first within the civil day
    std::optional<std::int64_t> sunset;        // the first within a day after the sunrise,
                                               // else the first within the civil day
    std::optional<std::int64_t> next_sunrise;  // the first within the next civil day
    std::optional<std::int64_t> sunset_in_day;  // the first sunset within the civil day
};

// Altitude (radians) of the centre of the Sun seen, geocentric, at the
// instant and place.
double sun_altitude(DayTime t, Observer place);

// Sunrise and sunset of a civil date (Gregorian; only year, month and day
// are read) in a zone zone_minutes ahead of UT, found to the second. Between
// each lower and the next upper transit of the Sun the altitude rises, and
// between an upper and the next lower one it falls: each half-day holds at
// most one crossing, found by bisection, so nothing is skipped and nothing
// loops.
SolarDay solar_day(CalendarTime date, int zone_minutes, Observer place,
                   SunriseDefinition definition);

// solar_day of `count` consecutive civil dates from `first` (count 0 gives
// none), each the very SolarDay solar_day gives for its date: a date's
// transits, their heights and the crossings between them are those of the
// date before it, two half-days on, and are found once for the run. About
// a third of the cost of asking each date alone.
std::vector<SolarDay> solar_days(CalendarTime first, int count, int zone_minutes, Observer place,
                                 SunriseDefinition definition);

// The civil date whose Hindu day an instant `at` (UT seconds) belongs to,
// with that day's sunrise and sunset: the date given (Gregorian, only year,
// month and day read, in a zone zone_minutes ahead of UT) where the instant
// is not before its sunrise (or the Sun does not rise that day), the day
// before it otherwise. The sunrise and the sunset are solar_day's, second
// for second, of the date returned; only the crossings they need are sought.
struct HinduDaySun {
    CalendarTime date;                    // with its weekday
    std::optional<std::int64_t> sunrise;  // as SolarDay::sunrise
    std::optional<std::int64_t> sunset;   // as SolarDay::sunset
};
HinduDaySun hindu_day_sun(std::int64_t at, CalendarTime date, int zone_minutes, Observer place,
                          SunriseDefinition definition);

// The first sunset at or after `from` and before `to` (UT seconds), if any:
// the same search over the half-days from upper to lower transit that
// overlap the interval, for when nothing else of the day is wanted.
std::optional<std::int64_t> first_sunset(std::int64_t from, std::int64_t to, Observer place,
                                         SunriseDefinition definition);

// Whether first_sunset(from, to) finds a sunset, told without seeking its
// second where the Sun can set only once in the half-day.
bool sets_between(std::int64_t from, std::int64_t to, Observer place,
                  SunriseDefinition definition);

// The words for a day without a sunrise or a sunset.
const char* solar_day_words(SolarDayKind kind);

}  // namespace velor
