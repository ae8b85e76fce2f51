#pragma once
#include <string>
#include <string_view>

#include "calendar/calendar_types.h"
#include "horoscope/horoscope.h"
#include "request/chart_request.h"

namespace velor {

enum class ChartStyle { south, north };

// What the document shows beside the record: the entries as they were given
// and the name of the ayanamsa the sidereal longitudes were taken with.
struct SvgHeading {
    std::string_view name;
    CalendarTime local{};  // as given; weekday unused
    int zone_minutes = 0;
    std::string_view zone_name;  // shown beside the offset when not empty
    double longitude_degrees = 0.0;
    double latitude_degrees = 0.0;
    std::string_view ayanamsa_name;
    VargaList charts = default_svg_charts;  // the divisional charts drawn, in order
    NameScript script = NameScript::latin;  // of the names and the squares' codes
};

// The horoscope as one self-contained SVG 1.1 document: the heading, the
// divisional charts asked for (the rasi and the navaamsam unless others are)
// two side by side to a row in the style asked for, each planet's code
// followed by its motion_marks, the table of the ten bodies (sidereal
// longitude, sign, nakshatra and pada, navaamsam sign, speed and marks), the
// Tamil date, the birth's panchang, the ayanamsa and the node. No scripts, no foreign
// objects, no links and only generic font families; every text is escaped.
std::string horoscope_svg(const Horoscope& horoscope, const SvgHeading& heading,
                          ChartStyle style);

}  // namespace velor
