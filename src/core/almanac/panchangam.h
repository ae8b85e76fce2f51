#pragma once
#include <cstdint>

#include "almanac/limbs.h"
#include "almanac/sunrise.h"
#include "almanac/tamil_almanac.h"
#include "calendar/calendar_types.h"
#include "reckoning/ayanamsa_choice.h"
#include "reckoning/observer.h"

namespace velor {

// What one almanac day is asked for.
struct PanchangamRequest {
    CalendarTime date{};  // the local civil date; year, month and day read
    int zone_minutes = 0;
    Observer place{};     // radians
    AyanamsaChoice ayanamsa = lahiri_ayanamsa();
    SunriseDefinition sunrise = SunriseDefinition::hindu;
};

// The almanac of a civil date at a place.
struct Panchangam {
    SolarDay solar{};
    // The span the limbs are listed for: sunrise to the next sunrise; where
    // either is missing, local midnight or the next local midnight stands in.
    std::int64_t span_start = 0;
    std::int64_t span_end = 0;
    int vara = 0;  // weekday of the day that begins at sunrise, 0 Sunday
    LimbList thithi, nakshatra, yoga, karana;
    int nakshatra_pada = 1;  // the pada in force at the start of the span
    TamilAlmanacDate tamil{};
    double ayanamsa_degrees = 0.0;  // at the start of the span
    // The seconds the theory's instant runs ahead of UT at the start of the
    // span (theory_lead_seconds: Delta T, 0 under velor).
    std::int64_t delta_t_seconds = 0;
};

Panchangam panchangam(const PanchangamRequest& request);

}  // namespace velor
