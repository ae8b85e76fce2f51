/*
 * Holds the steps that turn a filled-in request into results. set_ut_entries comes first, once the
 * local time, zone and longitude are in place: it writes the UT entries, the zone resolution and,
 * for a named zone or LMT, the offset in minutes. zone_notice, cast_record and
 * request_tamil_almanac then read those fields without checking that they were set.
 */
#include "request/request.h"

#include <algorithm>

#include "calendar/gregorian.h"
#include "request/zone.h"
#include "base/angles.h"

namespace velor {

void set_request_name(HoroscopeRequest& request, std::string_view name) {
    request.name.fill('\0');
    // One byte is held back, so the zero fill leaves a terminator even when a longer name is cut
    // to 58 bytes.
    const std::size_t length = std::min(name.size(), request.name.size() - 1);
    std::copy_n(name.data(), length, request.name.data());
}

std::string set_ut_entries(HoroscopeRequest& request) {
    if (request.zone.kind == ZoneChoice::Kind::offset) {
        // For a fixed offset zone_minutes is the input, and the zone and its resolution are made
        // to agree with it; in the other branch zone_minutes is a result.
        request.zone.offset_minutes = request.zone_minutes;
        request.zone_used = ZoneResolution{};
        request.zone_used.offset_seconds = request.zone_minutes * 60;
        request.ut = ut_entries(request.local, request.zone_minutes);
    } else {
        CalendarTime local = request.local;
        local.weekday = 0;
        request.zone_used =
            resolve_zone(request.zone, date_to_day_time(local), request.longitude_degrees);
        // On this return zone_minutes and ut keep their earlier values, so the request must not be
        // cast.
        if (!request.zone_used.resolved) {
            return unresolved_reading(request.zone, request.zone_used) +
                   "; --fold earlier or --fold later chooses";
        }
        // Whole minutes only: an offset of 19270 seconds gives 321 and drops 10 seconds. The UT
        // entries below therefore come from the resolved instant, not from this number.
        request.zone_minutes = request.zone_used.offset_seconds / 60;
        request.ut = day_time_to_gregorian(request.zone_used.ut);
        request.ut.weekday = 0;  // the dialogue leaves it unset
    }
    // Both branches end here; ut is already written even when its year is refused.
    return ut_year_admitted(request.ut) ? std::string() : std::string(ut_year_problem);
}

std::string zone_notice(const HoroscopeRequest& request) {
    return mean_time_notice(request.zone, request.zone_used);
}

Observer request_place(const HoroscopeRequest& request) {
    return Observer{deg_to_rad(request.longitude_degrees), deg_to_rad(request.latitude_degrees)};
}

Horoscope cast_record(const HoroscopeRequest& request) {
    // compose_header forms the run's instant from the entries in this way.
    return compute_horoscope(date_to_day_time(request.ut), request_place(request),
                             request.ayanamsa, request.chart.node);
}

AyanamsaChoice almanac_ayanamsa(const AyanamsaChoice& horoscope_choice) {
    // Only the velor model is replaced; another choice passes through unchanged.
    return horoscope_choice.model == AyanamsaModel::velor ? lahiri_ayanamsa() : horoscope_choice;
}

TamilAlmanacDate request_tamil_almanac(const HoroscopeRequest& request) {
    CalendarTime local = request.local;
    local.weekday = 0;
    // A day past the month's end, which the entries admit, counts on.
    const CalendarTime date = day_time_to_gregorian(date_to_day_time(local));
    return tamil_almanac_date(date, TamilAlmanacPlace{request.zone_minutes, request_place(request),
                                                      almanac_ayanamsa(request.ayanamsa),
                                                      request.sunset});
}

}  // namespace velor
