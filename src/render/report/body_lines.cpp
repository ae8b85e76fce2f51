#include "report/body_lines.h"

#include <array>

#include "base/angles.h"
#include "reckoning/sign_names.h"
#include "reckoning/zodiac_division.h"
#include "report/line_text.h"

namespace velor {
namespace {

constexpr auto nakshatra_texts = short_texts(nakshatra_names);
constexpr auto tamil_sign_texts = short_texts(tamil_sign_names);
constexpr auto english_sign_texts = short_texts(english_sign_names);

// The names as nakshatra_name, tamil_sign_name and english_sign_name give them.
template <std::size_t N>
const ShortText& name_text(const std::array<ShortText, N>& texts, int index) {
    return texts[name_entry<N>(index)];
}

// The nakshatra line scales the unreduced longitude first and then wraps the
// scaled value; near a boundary of a negative longitude that can name a
// different division than reducing the longitude first would.
ZodiacDivision scaled_division(double x, double parts_per_radian, double parts) {
    const double s = wrap_into_period(x * parts_per_radian, parts);
    const int index = static_cast<int>(s);
    const int percent = static_cast<int>((s - index) * 100.0);
    return {index, percent};
}

}  // namespace

void format_body_line(Page& page, int base, int column, int row, double x) {
    // Each reading reduces the longitude first, and a reduced longitude comes
    // back from the reduction unchanged (finite, in [0, 6.283185308) or -0.0:
    // neither the cut nor the loops apply), so they may take it reduced once.
    const double reduced = reduce_longitude(x);
    const ZodiacDivision sign = sign_position(reduced);
    const ZodiacDivision nakshatra = nakshatra_position(reduced);
    const double degrees = body_line_degrees(reduced);

    // "%7.3f deg., %s %2i%%, %s %2i%%" into 64 bytes, and the blank where
    // its terminator would go.
    std::array<char, 64> buffer;
    LineText line(buffer);
    line.fixed(degrees, 3, 7).text(" deg., ").text(name_text(nakshatra_texts, nakshatra.index));
    line.text(" ").integer(nakshatra.percent, 2).text("%, ");
    line.text(name_text(tamil_sign_texts, sign.index)).text(" ").integer(sign.percent, 2).text("%");
    const std::string_view text = line.view();
    put_text(page, base, column, row, text);
    put_cell(page, base, column + static_cast<int>(text.size()), row, ' ');
}

std::string_view format_nakshatra_line(std::span<char> text, double x) {
    if (text.empty()) return {};
    const ZodiacDivision nakshatra = scaled_division(x, nakshatras_per_radian, 27.0);
    const ZodiacDivision sign = scaled_division(x, signs_per_radian, 12.0);
    // "Nakshatram: %s %2i%%, %s(Velor %s) %2i%%"
    LineText line(text);
    line.text("Nakshatram: ").text(name_text(nakshatra_texts, nakshatra.index)).text(" ");
    line.integer(nakshatra.percent, 2).text("%, ").text(name_text(english_sign_texts, sign.index));
    line.text("(Velor ").text(name_text(tamil_sign_texts, sign.index)).text(") ");
    line.integer(sign.percent, 2).text("%").terminate();
    return line.view();
}

}  // namespace velor
