#pragma once
#include <cstdint>
#include <vector>

#include "almanac/sunrise.h"
#include "almanac/tamil_almanac.h"
#include "calendar/calendar_types.h"
#include "festivals/lunar_month.h"
#include "reckoning/ayanamsa_choice.h"
#include "reckoning/observer.h"

namespace velor {

// Where and how a run of almanac days is reckoned: the panchangam's zone,
// place, zodiac and sunrise definition.
struct AlmanacPlace {
    int zone_minutes = 0;
    Observer place{};  // radians
    AyanamsaChoice ayanamsa = lahiri_ayanamsa();
    SunriseDefinition sunrise = SunriseDefinition::hindu;
};

// One civil date of a run: its sun, weekday, Tamil date, the thithi and
// nakshatra in force at its sunrise (local midnight where it has none), its
// lunar month and its festivals.
struct AlmanacDay {
    CalendarTime date{};         // year, month, day and weekday
    SolarDay solar{};            // as the panchangam finds it
    std::int64_t span_start = 0;  // the sunrise, or local midnight
    TamilAlmanacDate tamil{};    // as tamil_almanac_date gives it
    int thithi = 1;              // 1 to 30
    int nakshatra = 1;           // 1 to 27
    LunarMonth lunar{};
    std::vector<int> festivals;  // indices into festival_rules, in table order
};

// The almanac days from `first` for `count` dates (1 to 366 * 10), with the
// searches shared: the sunrises once per date, the thithi and nakshatra
// boundaries, new moons and sankrantis once for the run, the festivals
// decided per occurrence of their limb (festival_rules) from those lists and
// from the dates around the run that decide them (a few days either side;
// the whole Tamil month where a star festival is nearest its Pournami).
std::vector<AlmanacDay> almanac_days(CalendarTime first, int count, const AlmanacPlace& where);

// almanac_days(date, 1)'s one day, field for field, from what that date
// alone needs: the limbs that may be kept on it, decided over the same
// dates, and the lunations round them; the whole Tamil month is reckoned
// only where the date is among those a star festival of its month chooses
// from. `solar` is the date's own sun, as solar_day gives it (the
// panchangam has it already).
AlmanacDay almanac_day(CalendarTime date, const AlmanacPlace& where, const SolarDay& solar);

}  // namespace velor
