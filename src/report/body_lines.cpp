/*
 * Turns longitudes in radians into report text: a body line put straight onto the page, and a
 * nakshatra line written into the caller's buffer. The body line expects a longitude that is
 * already sidereal. The nakshatra line has one overload that converts the Moon's longitude first
 * and then hands over to the other.
 */
#include "report/body_lines.h"

#include <array>
#include <cstdio>

#include "base/angles.h"
#include "reckoning/ayanamsa.h"
#include "reckoning/sign_names.h"
#include "reckoning/zodiac_division.h"

namespace velor {
namespace {

// The nakshatra line scales the unreduced longitude first and then wraps the
// scaled value; near a boundary of a negative longitude that can name a
// different division than reducing the longitude first would.
ZodiacDivision scaled_division(double x, double parts_per_radian, double parts) {
    const double s = wrap_into_period(x * parts_per_radian, parts);
    // Both casts truncate: a scaled value of 3.75 gives index 3 and 75 per cent.
    const int index = static_cast<int>(s);
    const int percent = static_cast<int>((s - index) * 100.0);
    return {index, percent};
}

}  // namespace

void format_body_line(Page& page, int base, int column, int row, double x) {
    const ZodiacDivision sign = sign_position(x);
    const ZodiacDivision nakshatra = nakshatra_position(x);
    const double degrees = body_line_degrees(x);

    std::array<char, 64> text{};
    const int length = std::snprintf(text.data(), text.size(), "%7.3f deg., %s %2i%%, %s %2i%%",
                                     degrees, nakshatra_name(nakshatra.index), nakshatra.percent,
                                     tamil_sign_name(sign.index), sign.percent);
    // A failed conversion leaves the page as it was.
    if (length < 0) return;
    // snprintf returns the length the whole text would have had, so it is capped at the 63
    // characters the array can hold beside the terminator.
    const int capacity = static_cast<int>(text.size()) - 1;
    const int written = length < capacity ? length : capacity;
    put_text(page, base, column, row, std::string_view(text.data(), static_cast<std::size_t>(written)));
    // Blanks the one cell after the text, whatever its length turned out to be.
    put_cell(page, base, column + written, row, ' ');
}

void format_nakshatra_line(std::span<char> text, DayTime now, BodyPosition moon) {
    format_nakshatra_line(text, sidereal_longitude(now, moon.longitude));
}

void format_nakshatra_line(std::span<char> text, double x) {
    if (text.empty()) return;
    const ZodiacDivision nakshatra = scaled_division(x, nakshatras_per_radian, 27.0);
    const ZodiacDivision sign = scaled_division(x, signs_per_radian, 12.0);
    std::snprintf(text.data(), text.size(), "Nakshatram: %s %2i%%, %s(Velor %s) %2i%%",
                  nakshatra_name(nakshatra.index), nakshatra.percent,
                  english_sign_name(sign.index), tamil_sign_name(sign.index), sign.percent);
}

}  // namespace velor
