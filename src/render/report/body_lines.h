#pragma once
#include <span>
#include <string_view>

#include "report/page.h"
#include "ephemeris/body_position.h"

namespace velor {

// Writes at (row, column) from the base cell "%7.3f deg., %s %2i%%, %s %2i%%"
// with the longitude in degrees in [0, 360], the nakshatra name and per-cent
// and the Tamil sign name and per-cent of x (sidereal, radians), then a blank
// where the text's terminator would go. At most 46 characters and the blank.
void format_body_line(Page& page, int base, int column, int row, double x);

// Composes the terminated text "Nakshatram: %s %2i%%, %s(Velor %s) %2i%%"
// from the Moon's sidereal longitude (radians, not reduced): nakshatra name
// and per-cent, English and Tamil sign names and the per-cent through the
// sign. At most 59 characters; a shorter text buffer gets as much as fits,
// still terminated. Returns the text without its terminator.
std::string_view format_nakshatra_line(std::span<char> text, double sidereal_moon);

}  // namespace velor
