/*
 * Takes the Moon's longitude and the birth instant to the dasa periods and, when a date is asked
 * for, to the periods running then.
 */
#include "request/dasa_request.h"

#include "calendar/gregorian.h"
#include "request/request.h"
#include "request/zone.h"

namespace velor {

SiderealMoon horoscope_sidereal_moon(const Horoscope& horoscope) {
    return {horoscope.sidereal[slot_moon].longitude, horoscope.ayanamsa_choice.name.data()};
}

DasaReading read_dasa(SiderealMoon moon, DayTime birth, int zone_minutes,
                      const DasaRequest& request) {
    DasaReading reading{compute_dasa(moon.longitude, birth, request.year_days, request.depth),
                        moon.ayanamsa, request.at_given, {}, {}};
    if (request.at_given) {
        CalendarTime midnight = request.at;
        midnight.hour = 0;
        midnight.minute = 0;
        midnight.second = 0;
        // Local time is ahead by the zone, so the offset is subtracted: at +05:30, 330 minutes,
        // midnight moves back 19800 seconds.
        reading.at_instant = shift_day_time(date_to_day_time(midnight), -zone_minutes * 60);
        reading.at = dasa_at(reading.dasa, reading.at_instant);
    }
    return reading;
}

}  // namespace velor
