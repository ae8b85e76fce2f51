#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "cli/request.h"
#include "horoscope/horoscope.h"
#include "svg/horoscope_svg.h"

namespace velor {

// The heading of a request's SVG document: its name, the local entries and
// zone as given, the place in degrees, and the ayanamsa's name.
SvgHeading request_svg_heading(const HoroscopeRequest& request);

// The whole SVG document of a request and its horoscope.
std::string request_svg(const HoroscopeRequest& request, const Horoscope& horoscope,
                        ChartStyle style);

// The file name of a batch line's SVG document: the line number in at least
// four digits, then, if anything of the name is left, "-" and the name made
// safe (ASCII letters and digits, "-" and "_" kept, every other run of bytes
// one "_", none at either end, at most 40 characters), then ".svg". It can
// hold no path separator and cannot begin with a dot.
std::string batch_svg_file_name(long line_number, std::string_view name);

// Makes sure the directory for a batch's SVG files is there, creating it
// (not its parents) when it is missing. Empty when it is ready, else why not.
std::string prepare_svg_directory(const char* directory);

// Writes the document to a file, replacing it; a symbolic link in its place
// is not followed. Empty when written whole, else why not.
std::string write_svg_file(const std::string& path, std::string_view document);

}  // namespace velor
