#pragma once
#include <cstdint>

#include "calendar/calendar_types.h"
#include "ephemeris/body_position.h"
#include "horoscope/motion.h"
#include "horoscope/node_model.h"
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

    // The seconds by which the theory's instant runs ahead of now:
    // theory_lead_seconds, Delta T in the modern zodiacs, 0 under velor.
    std::int64_t delta_t_seconds = 0;
    BodyPosition moon{};  // as moon_position returns it for the theory's instant (true equinox)
    // As sun_position returns it for the theory's instant, in the modern
    // zodiacs with the aberration added (the Sun seen).
    BodyPosition sun{};
    double phase = 0.0;   // the Moon's phase angle then, from the geometric Sun
    // The latest new and full moon at or before now, and the one after each
    // (UT).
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
    // whether Rahu is the true node rather than the mean one.
    MotionTable motion{};
    bool true_node = false;
};

// Casts the horoscope of an instant and place, in the fixed order of the
// computation: Tamil date, Moon, Sun, phase, lunations, thithi, planets,
// nodes, Lagnam, sidereal pass, navaamsam transform. Under the program's own
// ayanamsa (the default) the theory is read at now and every longitude loses
// the same amount, as it always has. Under another the theory is read at
// TT = now + Delta T (the Lagnam and its sidereal time stay on UT), the Sun
// is the Sun seen (aberrated), and the Moon, on the true equinox, also loses
// the nutation in longitude. Rahu is the node asked for: the mean node (no
// nutation, the sidereal pass of the Sun and planets) or the true node (on
// the true equinox, so the sidereal pass of the Moon); Ketu is opposite.
Horoscope compute_horoscope(DayTime now, Observer place,
                            const AyanamsaChoice& choice = velor_ayanamsa(),
                            NodeModel node = NodeModel::mean);

}  // namespace velor
