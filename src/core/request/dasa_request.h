#pragma once
#include <vector>

#include "calendar/calendar_types.h"
#include "dasa/dasa_at.h"
#include "dasa/vimshottari.h"
#include "horoscope/horoscope.h"

namespace velor {

// What the command line asks of the dasa.
struct DasaRequest {
    bool wanted = false;  // --dasa, or --format dasa
    int depth = 2;        // --dasa-depth
    double year_days = dasa_year_julian;  // --dasa-year
    bool at_given = false;                // --dasa-at
    CalendarTime at{};                    // its local date, at 00:00:00
};

// The dasa as the outputs show it: the periods, the ayanamsa they were
// reckoned in, and (with --dasa-at) the periods running at that date.
struct DasaReading {
    Dasa dasa;
    const char* ayanamsa = "";
    bool at_given = false;
    DayTime at_instant{};
    std::vector<DasaSpan> at;
};

// The Moon the dasa is reckoned from: its sidereal longitude in radians and
// the name of the ayanamsa that made it sidereal.
struct SiderealMoon {
    double longitude = 0.0;
    const char* ayanamsa = "";
};

// The horoscope's sidereal Moon, in the zodiac it was cast in ("velor", the
// program's own, unless --ayanamsa chose another).
SiderealMoon horoscope_sidereal_moon(const Horoscope& horoscope);

// The dasa of a birth at that instant with that Moon; the --dasa-at date is
// taken as local midnight in the zone.
DasaReading read_dasa(SiderealMoon moon, DayTime birth, int zone_minutes,
                      const DasaRequest& request);

}  // namespace velor
