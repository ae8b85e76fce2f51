#pragma once
#include <string>
#include <string_view>

#include "request/request.h"
#include "horoscope/horoscope.h"
#include "svg/horoscope_svg.h"

namespace velor {

// The heading of a request's SVG document: its name, the local entries and
// zone as given, the place in degrees, and the ayanamsa's name.
SvgHeading request_svg_heading(const HoroscopeRequest& request);

// The whole SVG document of a request and its horoscope.
std::string request_svg(const HoroscopeRequest& request, const Horoscope& horoscope,
                        ChartStyle style);

// The same with the horoscope's birth panchang (horoscope_birth_panchang)
// given.
std::string request_svg(const HoroscopeRequest& request, const Horoscope& horoscope,
                        ChartStyle style, const BirthPanchang& panchang);

// The file name of a batch line's SVG document: the line number in at least
// four digits, then, if anything of the name is left, "-" and the name made
// safe (ASCII letters and digits, "-" and "_" kept, every other run of bytes
// one "_", none at either end, at most 40 characters), then ".svg". It can
// hold no path separator and cannot begin with a dot.
std::string batch_svg_file_name(long line_number, std::string_view name);

}  // namespace velor
