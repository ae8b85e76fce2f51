#pragma once
#include <cstdint>
#include <optional>

#include "calendar/calendar_types.h"
#include "reckoning/ayanamsa_choice.h"
#include "reckoning/observer.h"

namespace velor {

// The limbs of the almanac in force at one instant, numbered as the
// panchangam numbers them, with the Hindu day the instant belongs to.
struct BirthPanchang {
    int thithi = 1;        // 1 to 30
    int paksha_index = 1;  // into paksha_names: 1 waxing (thithi 1 to 15), 0 waning
    int nakshatra = 1;     // 1 (Aswini) to 27
    int pada = 1;          // 1 to 4
    int yoga = 1;          // 1 to 27
    int karana = 1;        // 1 to 60
    int vara = 0;          // weekday of the Hindu day, 0 Sunday
    // That day's sunrise and its sunset, UT seconds from the DayTime epoch;
    // empty where the Sun does not rise or set that day.
    std::optional<std::int64_t> sunrise;
    std::optional<std::int64_t> sunset;
};

// The zodiac the almanac limbs of a horoscope are read in: the horoscope's,
// or Lahiri's where the horoscope is cast in the program's own.
AyanamsaChoice birth_panchang_zodiac(const AyanamsaChoice& horoscope_zodiac);

// The almanac at an instant and place, with the limbs' definitions of
// almanac/limbs.h in the zodiac `zodiac`. The Hindu day begins at sunrise
// (the centre of the disc on the horizon, as the panchangam's default): an
// instant before its civil date's sunrise belongs to the day before. The
// civil date is that of the place's local mean time (four minutes a degree
// of longitude), so that the day does not hang on the zone the clock kept.
BirthPanchang birth_panchang(DayTime instant, Observer place, const AyanamsaChoice& zodiac);

}  // namespace velor
