#pragma once
#include "calendar/calendar_types.h"
#include "ephemeris/body_position.h"
#include "horoscope/motion.h"
#include "reckoning/ayanamsa_choice.h"
#include "reckoning/observer.h"

namespace velor {

// Everything one casting computes, and nothing of how it is shown: every
// output (the page, the JSON, and what comes later) reads this record.
struct Horoscope {
    DayTime now{};            // the instant, UT
    CalendarTime gregorian{};  // now as a normalised Gregorian date with its weekday
    Observer place{};          // radians, east and north positive

    CalendarTime tamil{};     // now in the Tamil solar calendar
    int year_name_index = 0;  // into year_names, from the Tamil year

    BodyPosition moon{};  // as moon_position returns it for now (true equinox)
    BodyPosition sun{};   // as sun_position returns it for now
    double phase = 0.0;   // the Moon's phase angle for now
    // The latest new and full moon at or before now, and the one after each.
    DayTime n1{}, f1{}, n2{}, f2{};
    double thithi = 0.0;   // made non-negative
    int paksha_index = 1;  // 0 waning, 1 waxing

    // The zodiac of the sidereal longitudes, and its ayanamsa (radians) at now.
    AyanamsaChoice ayanamsa_choice = velor_ayanamsa();
    double ayanamsa = 0.0;
    // The body table with tropical longitudes, after the sidereal pass
    // (unreduced), and in the navaamsam (the D9 row of varga_table: nine
    // times those).
    BodyTable tropical{};
    BodyTable sidereal{};
    BodyTable navaamsam{};
    // Each body's speed, retrograde and combust marks (body_motion), and
    // whether Rahu is the true node rather than the mean one (the mean node
    // is the one cast).
    MotionTable motion{};
    bool true_node = false;
};

// Casts the horoscope of an instant and place, in the fixed order of the
// computation: Tamil date, Moon, Sun, phase, lunations, thithi, planets,
// nodes, Lagnam, sidereal pass, navaamsam transform. Under the program's own
// ayanamsa (the default) every longitude loses the same amount, as it always
// has; under another the Moon, on the true equinox, also loses the nutation
// in longitude.
Horoscope compute_horoscope(DayTime now, Observer place,
                            const AyanamsaChoice& choice = velor_ayanamsa());

}  // namespace velor
