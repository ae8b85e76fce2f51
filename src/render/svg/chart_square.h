#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "svg/chart_contents.h"
#include "svg/square_text.h"

namespace velor {

// The forms a sign's square can take, fullest first: the sign name in Tamil
// with the English beside it, then below it, then without the English, then
// the bodies at smaller sizes, in one column or side by side, without their
// minutes. numbered:
// the sign's number (Mesham 1 to Meenam 12) leads the caption, as the
// diamond chart labels its houses.
// The sign's name and the bodies' codes are written in `script`.
std::vector<TextStack> square_stacks(const SignSquare& square, int sign, bool numbered,
                                     NameScript script = NameScript::latin);

// Form `form` (0 the fullest) of those, and how many there are.
TextStack square_stack(const SignSquare& square, int sign, bool numbered, int form,
                       NameScript script = NameScript::latin);
int square_form_count();

// Appends one sign's group: <g class="sign" data-sign="S" id="CHART-sign-S">
// (class "sign lagnam" for the Lagnam's sign, and data-house="H" when house
// is above 0), the region's polygon, and the fullest form of its text that
// fits.
void append_sign_square(std::string& out, std::string_view chart, const Region& region,
                        const ChartContents& contents, int sign, int house);

// A body as the charts name it: its two-letter code, or in Tamil script the
// short code of tamil_names. The data-body attributes keep the two letters.
const char* chart_body_code(int slot, NameScript script = NameScript::latin);

// A sign's name as the charts write it: the page's Latin spelling or the
// Tamil script's.
const char* chart_sign_name(int sign, NameScript script);

// Fill colours shared by both chart styles.
inline constexpr const char* lagnam_fill = "#fdf0c2";
inline constexpr const char* square_fill = "#ffffff";
inline constexpr const char* line_colour = "#5a3d1e";
inline constexpr const char* caption_colour = "#6b5a48";
inline constexpr const char* lagnam_colour = "#b0301c";

}  // namespace velor
