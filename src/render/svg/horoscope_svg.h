#pragma once
#include <string>
#include <string_view>

#include "calendar/calendar_types.h"
#include "horoscope/horoscope.h"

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
};

// The horoscope as one self-contained SVG 1.1 document: the heading, the
// rasi and navaamsam charts side by side in the style asked for, the table of
// the ten bodies (sidereal longitude, sign, nakshatra and pada, navaamsam
// sign), the Tamil date, the thithi and the ayanamsa. No scripts, no foreign
// objects, no links and only generic font families; every text is escaped.
std::string horoscope_svg(const Horoscope& horoscope, const SvgHeading& heading,
                          ChartStyle style);

}  // namespace velor
