/*
 * Fills out a computed panchangam with periods, moon times, lunar month and festivals, reusing its
 * sun and span.
 */
#include "festivals/day_almanac.h"

#include "festivals/almanac_days.h"

namespace velor {

DayAlmanac day_almanac(const PanchangamRequest& request, const Panchangam& p) {
    DayAlmanac a;
    // Empty without a sunrise, sunset or next sunrise; the rest is still filled.
    a.periods = day_periods(p.solar, p.vara);
    a.moon = moon_rise_set(p.span_start, p.span_end, request.place);
    const AlmanacPlace where{request.zone_minutes, request.place, request.ayanamsa,
                             request.sunrise};
    const AlmanacDay day = almanac_day(request.date, where, p.solar);
    a.lunar = day.lunar;
    a.festivals = day.festivals;
    return a;
}

}  // namespace velor
