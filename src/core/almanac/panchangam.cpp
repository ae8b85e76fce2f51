/*
 * Assembles one day's almanac. The Sun's day is solved first, because its sunrises bound the span
 * over which the limbs are listed, and the start of that span is the instant at which the pada,
 * ayanamsa and theory lead are read.
 */
#include "almanac/panchangam.h"

#include "almanac/instant.h"
#include "base/angles.h"
#include "calendar/gregorian.h"

namespace velor {

Panchangam panchangam(const PanchangamRequest& request) {
    Panchangam p;
    p.solar = solar_day(request.date, request.zone_minutes, request.place, request.sunrise);
    const std::int64_t midnight = local_midnight(request.date, request.zone_minutes);
    p.span_start = p.solar.sunrise ? *p.solar.sunrise : midnight;
    // The next sunrise is used only when this date has one too; with no sunrise today the span is
    // midnight to midnight, even if the Sun rises tomorrow.
    p.span_end = p.solar.sunrise && p.solar.next_sunrise ? *p.solar.next_sunrise
                                                          : midnight + 86400;

    // The weekday is worked out from year, month and day, so the request's own weekday field need
    // not be filled.
    CalendarTime noon = request.date;
    noon.hour = 12;
    noon.minute = 0;
    noon.second = 0;
    p.vara = day_time_to_gregorian(date_to_day_time(noon)).weekday;

    const AyanamsaChoice& choice = request.ayanamsa;
    p.thithi = limbs_of_span(Limb::thithi, choice, p.span_start, p.span_end);
    p.nakshatra = limbs_of_span(Limb::nakshatra, choice, p.span_start, p.span_end);
    p.yoga = limbs_of_span(Limb::yoga, choice, p.span_start, p.span_end);
    p.karana = limbs_of_span(Limb::karana, choice, p.span_start, p.span_end);
    p.nakshatra_pada = limb_part_at(Limb::pada, choice, day_time_of(p.span_start)) % 4 + 1;

    p.tamil = tamil_almanac_date(
        request.date,
        TamilAlmanacPlace{request.zone_minutes, request.place, choice, request.sunrise});
    p.ayanamsa_degrees = ayanamsa_radians(choice, day_time_of(p.span_start)) * degrees_per_radian;
    p.delta_t_seconds = theory_lead_seconds(choice, day_time_of(p.span_start));
    return p;
}

}  // namespace velor
