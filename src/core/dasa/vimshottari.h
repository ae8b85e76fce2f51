#pragma once
#include <vector>

#include "calendar/calendar_types.h"
#include "dasa/dasa_system.h"

namespace velor {

// The year lengths in days that programs use for the dasa; any positive
// length is computed, these are the ones offered.
inline constexpr double dasa_year_julian = 365.25;
inline constexpr double dasa_year_tropical = 365.2422;
inline constexpr double dasa_year_sidereal = 365.256363;
inline constexpr double dasa_year_savana = 360.0;

inline constexpr int dasa_deepest_level = 3;  // mahadasa, antardasa, pratyantardasa

// One period and, below it, the periods that divide it (empty at the deepest
// level asked for). Start and end are instants in Universal Time, whole
// seconds; a period's end is the next one's start.
struct DasaPeriod {
    int lord = 0;  // index into dasa_lords
    DayTime start{};
    DayTime end{};
    std::vector<DasaPeriod> periods;
};

// What is left at birth of the first mahadasa: years, months (twelfths of the
// year) and days, and the whole in days. Exact, not rounded to the second.
struct DasaBalance {
    int lord = 0;
    int years = 0;
    int months = 0;
    double days = 0.0;
    double total_days = 0.0;
};

struct Dasa {
    double year_days = dasa_year_julian;
    int depth = 2;
    DayTime birth{};
    int nakshatra = 0;               // 0 (Aswini) to 26
    double elapsed_fraction = 0.0;   // of the nakshatra run before birth, [0, 1)
    DasaBalance balance{};
    // The mahadasas of the cycle in which birth falls, from birth on: the
    // first shortened to the balance, the rest whole. Inside the first, the
    // sub-periods already over are left out and the running one starts at
    // birth. A balance under half a second leaves eight.
    std::vector<DasaPeriod> periods;
};

// The dasa of a birth in a system (its lords, years and sub-period rule from
// the row) from the Moon's sidereal longitude in radians (any value; brought
// into one turn as the report brings it), the birth instant, the year length
// in days (> 0) and the depth 1 to 3.
//
// The boundaries of every level are whole multiples of one over the cycle's
// years squared (1/14400 year for Vimshottari) from the start of the birth's
// mahadasa (7 x 20 x 6 / 14400 year, say); each is turned
// into an instant once, by one formula, so that a parent and its last child
// end on the same second and neighbours share theirs.
Dasa compute_dasa(const DasaSystem& system, double moon_sidereal_longitude, DayTime birth,
                  double year_days, int depth);

// The same for the Vimshottari row.
Dasa compute_dasa(double moon_sidereal_longitude, DayTime birth, double year_days, int depth);

}  // namespace velor
