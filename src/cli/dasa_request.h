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

// The name of the program's own ayanamsa, the one its sidereal longitudes
// are reckoned in.
inline constexpr const char* own_ayanamsa_name = "velor";

// The dasa of a computed horoscope: from its Moon's sidereal longitude and
// its instant, the --dasa-at date taken as local midnight in the zone.
DasaReading read_dasa(const Horoscope& horoscope, int zone_minutes, const DasaRequest& request);

}  // namespace velor
