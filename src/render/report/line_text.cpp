#include "report/line_text.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace velor {
namespace {

int blanks_before(std::string_view text, int width) {
    const int pad = width - static_cast<int>(text.size());
    return pad > 0 ? pad : 0;
}

}  // namespace

LineText::Padded LineText::whole_number_text(char (&digits)[whole_number_room], long value,
                                             int width) {
    char* const end = digits + whole_number_room;
    // The magnitude in unsigned arithmetic, which the most negative long has.
    const auto magnitude = value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                     : static_cast<std::uint64_t>(value);
    const char* start = fixed_form_backward(end, magnitude, 0, value < 0);
    const std::string_view text(start, static_cast<std::size_t>(end - start));
    return {blanks_before(text, width), text};
}

LineText::Padded LineText::any_fixed_text(char (&digits)[any_fixed_room], double value,
                                          int precision, int width) {
    char* const end = digits + any_fixed_room;
    if (const char* start = small_fixed_form(end, value, precision)) {
        const std::string_view text(start, static_cast<std::size_t>(end - start));
        return {blanks_before(text, width), text};
    }
    // The C++ standard defines to_chars with a precision as printf's
    // conversion of the same precision; the widest double in the fixed form
    // has 309 digits before the point.
    const auto r = std::to_chars(digits, end, value, std::chars_format::fixed, precision);
    if (r.ec == std::errc()) {
        const std::string_view text(digits, static_cast<std::size_t>(r.ptr - digits));
        return {blanks_before(text, width), text};
    }
    const int n = std::snprintf(digits, any_fixed_room, "%*.*f", width, precision, value);
    if (n <= 0) return {0, {}};
    const auto kept = static_cast<std::size_t>(n) < any_fixed_room ? static_cast<std::size_t>(n)
                                                                   : any_fixed_room - 1;
    return {0, std::string_view(digits, kept)};
}

}  // namespace velor
