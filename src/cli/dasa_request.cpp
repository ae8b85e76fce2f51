#include "cli/dasa_request.h"

#include "calendar/gregorian.h"
#include "cli/zone.h"

namespace velor {

DasaReading read_dasa(const Horoscope& horoscope, int zone_minutes, const DasaRequest& request) {
    // The one place that picks the ayanamsa: the horoscope's sidereal Moon is
    // reckoned in the program's own. A chosen ayanamsa would be passed in here,
    // with the Moon's longitude under it and its name.
    const double moon = horoscope.sidereal[slot_moon].longitude;
    DasaReading reading{compute_dasa(moon, horoscope.now, request.year_days, request.depth),
                        own_ayanamsa_name, request.at_given, {}, {}};
    if (request.at_given) {
        CalendarTime midnight = request.at;
        midnight.hour = 0;
        midnight.minute = 0;
        midnight.second = 0;
        reading.at_instant = shift_day_time(date_to_day_time(midnight), -zone_minutes * 60);
        reading.at = dasa_at(reading.dasa, reading.at_instant);
    }
    return reading;
}

}  // namespace velor
