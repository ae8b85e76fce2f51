#pragma once
#include <cstdint>

#include "almanac/sunrise.h"
#include "calendar/calendar_types.h"
#include "reckoning/ayanamsa_choice.h"
#include "reckoning/observer.h"

namespace velor {

// The almanac's Tamil date of a civil day: the month begins on the civil day
// of the sankranti (the Sun's sidereal entry into its sign, Mesha for
// Chitthirai) when that falls before the day's sunset at the place, else on
// the next day; the year and its name change on Chitthirai 1.
struct TamilAlmanacDate {
    int year = 0;        // the era of the page's Tamil year
    int month = 1;       // 1 Chitthirai to 12 Panguni
    int day = 1;
    std::int64_t sankranti = 0;  // UT seconds: the month's sankranti
    CalendarTime month_start{};  // the civil date of the month's day 1
};

// Where the day has no sunset (polar day or night) the sankranti is compared
// with the end of the civil day instead: the month begins on its civil day.
struct TamilAlmanacPlace {
    int zone_minutes = 0;
    Observer place{};
    AyanamsaChoice ayanamsa{};
    SunriseDefinition sunset = SunriseDefinition::hindu;
};

// The last sankranti into sign `sign` (0 Mesha to 11 Meena) at or before
// `before` (UT seconds), found to the second.
std::int64_t sankranti_before(int sign, std::int64_t before, const AyanamsaChoice& choice);

// The civil date on which the month of a sankranti begins.
CalendarTime month_start_date(std::int64_t sankranti, const TamilAlmanacPlace& where);

// The almanac's Tamil date of a civil date (Gregorian; year, month and day
// read).
TamilAlmanacDate tamil_almanac_date(CalendarTime date, const TamilAlmanacPlace& where);

}  // namespace velor
