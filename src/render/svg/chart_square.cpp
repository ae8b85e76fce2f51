/*
 * Writes one sign's square as an SVG group: its polygon, then a stack of text rows with the
 * caption and the bodies. The text can take several forms, from large type with minutes down to
 * small type without them. append_sign_square tries the forms in table order and keeps the first
 * that fit_in_region accepts. For each form square_stack makes the caption and stack_of adds the
 * body rows beneath it.
 */
#include "svg/chart_square.h"

#include <cstddef>
#include <cstdio>
#include <iterator>

#include "reckoning/sign_names.h"

namespace velor {
namespace {

constexpr double region_margin = 4.0;

// "12°05′", or "12°" when the minutes are left out.
std::string degrees_text(DegreesMinutes dm, bool minutes) {
    char text[32];
    if (minutes) {
        // The escapes are the UTF-8 bytes of the degree sign and the prime, and %02d keeps 5
        // minutes as 05.
        std::snprintf(text, sizeof text, "%d\xC2\xB0%02d\xE2\x80\xB2", dm.degrees, dm.minutes);
    } else {
        std::snprintf(text, sizeof text, "%d\xC2\xB0", dm.degrees);
    }
    return text;
}

TextItem body_item(const PlacedBody& body, double size, bool minutes, NameScript script) {
    TextItem item;
    item.size = size;
    // Taken without the script, so the data-body attribute does not change with the script in
    // which the code is drawn.
    const char* code = chart_body_code(body.slot);
    item.spans.push_back({std::string(chart_body_code(body.slot, script)) + body.marks, true,
                          body.slot == slot_lagnam ? lagnam_colour : nullptr});
    item.spans.push_back({" " + degrees_text(body.in_sign, minutes), false, nullptr});
    item.attributes = std::string("class=\"body\" data-body=\"") + code + "\"";
    return item;
}

enum class English { beside, below, left_out };

// The sign's name, its number first when numbered, and the English name
// beside it, on a line of its own below it, or left out.
TextStack caption(int sign, bool numbered, English english, double size, NameScript script) {
    TextItem item;
    item.size = size;
    // Signs count from 0 but are shown from 1, so sign 0 is captioned "1 ".
    if (numbered) item.spans.push_back({std::to_string(sign + 1) + " ", true, lagnam_colour});
    item.spans.push_back({chart_sign_name(sign, script), true, caption_colour});
    if (english == English::beside)
        item.spans.push_back({std::string(" ") + english_sign_spelling(sign), false, caption_colour});
    item.attributes = "class=\"sign-name\"";
    TextStack head{{item}};
    // The English name becomes a second row, one unit smaller than the caption: 13 gives 12.
    if (english == English::below) {
        head.push_back({TextItem{{Span{english_sign_spelling(sign), false, caption_colour}},
                                 size - 1.0, "class=\"sign-name-english\""}});
    }
    return head;
}

TextStack stack_of(const SignSquare& square, TextStack stack, int columns, double size,
                   bool minutes, NameScript script) {
    for (int i = 0; i < square.count; ++i) {
        // A new row opens at every multiple of columns: three bodies in two columns make a row of
        // two and a row of one. Body 0 always opens a row, so no body joins the caption's row.
        // columns must not be 0, as it is the divisor.
        if (i % columns == 0) stack.emplace_back();
        stack.back().push_back(
            body_item(square.bodies[static_cast<std::size_t>(i)], size, minutes, script));
    }
    return stack;
}

}  // namespace

// Returns empty text for a slot outside the code table, whichever script is asked for.
const char* chart_body_code(int slot, NameScript script) {
    if (slot < 0 || slot >= static_cast<int>(body_codes.size())) return "";
    const auto s = static_cast<std::size_t>(slot);
    return script == NameScript::tamil ? tamil_names.body_codes[s] : body_codes[s];
}

const char* chart_sign_name(int sign, NameScript script) {
    return script == NameScript::tamil ? tamil_names.signs[name_entry<13>(sign)]
                                       : tamil_sign_name(sign);
}

namespace {

// Caption size, body size, columns, minutes and where the English goes.
struct Form {
    double caption_size, body_size;
    int columns;
    bool minutes;
    English english;
};
constexpr English beside = English::beside, below = English::below, none = English::left_out;
// The order is the order of preference, since the first form that fits is used. Type sizes never
// grow from one entry to the next, and the minutes, once dropped at size 12, do not come back. A
// new form belongs where its legibility ranks, and the last entry must be the one to fall back on.
constexpr Form square_forms[] = {
    {14.0, 16.0, 1, true, beside}, {14.0, 16.0, 1, true, below}, {14.0, 16.0, 1, true, none},
    {13.0, 15.0, 1, true, below},  {13.0, 15.0, 1, true, none},   {13.0, 13.0, 1, true, none},
    {13.0, 13.0, 2, true, none},    {12.0, 12.0, 1, false, none},  {12.0, 12.0, 2, false, none},
    {11.0, 11.0, 1, false, none},   {11.0, 11.0, 3, false, none},  {10.0, 10.0, 1, false, none},
    {9.0, 9.0, 1, false, none},     {9.0, 9.0, 2, false, none},    {9.0, 9.0, 3, false, none},
    {8.0, 8.0, 1, false, none},     {8.0, 8.0, 2, false, none},
};

}  // namespace

int square_form_count() { return static_cast<int>(std::size(square_forms)); }

TextStack square_stack(const SignSquare& square, int sign, bool numbered, int form,
                       NameScript script) {
    // An index outside the table is brought to its nearest end: -1 takes the first form, and one
    // past the end takes the last.
    const Form& f = square_forms[static_cast<std::size_t>(
        form < 0 ? 0 : form < square_form_count() ? form : square_form_count() - 1)];
    return stack_of(square, caption(sign, numbered, f.english, f.caption_size, script), f.columns,
                    f.body_size, f.minutes, script);
}

std::vector<TextStack> square_stacks(const SignSquare& square, int sign, bool numbered,
                                     NameScript script) {
    std::vector<TextStack> stacks;
    for (int form = 0; form < square_form_count(); ++form) {
        stacks.push_back(square_stack(square, sign, numbered, form, script));
    }
    return stacks;
}

void append_sign_square(std::string& out, std::string_view chart, const Region& region,
                        const ChartContents& contents, int sign, int house) {
    const bool lagnam = sign == contents.lagnam_sign;
    const std::string index = std::to_string(sign);
    out += "<g class=\"sign";
    if (lagnam) out += " lagnam";
    out += "\" data-sign=\"" + index + "\"";
    // A positive house also turns on the caption's number, but that number is the sign's: sign 3
    // in house 1 shows 4.
    if (house > 0) out += " data-house=\"" + std::to_string(house) + "\"";
    out += " id=\"" + std::string(chart) + "-sign-" + index + "\">\n";
    // SVG paints in document order, so the filled polygon has to come before the text or it would
    // cover it.
    out += "<polygon points=\"" + polygon_points(region) + "\" fill=\"" +
           (lagnam ? lagnam_fill : square_fill) + "\" stroke=\"" + line_colour +
           "\" stroke-width=\"1.5\"/>\n";
    const SignSquare& square = contents.signs[static_cast<std::size_t>(sign)];
    // The forms are built one at a time, as most squares take the first.
    Point centre;
    for (int form = 0; form < square_form_count(); ++form) {
        const TextStack stack = square_stack(square, sign, house > 0, form, contents.script);
        // The last form is written even when it does not fit, so a crowded square still shows its
        // bodies.
        const bool last = form + 1 == square_form_count();
        if (fit_in_region(stack, region, region_margin, centre) || last) {
            append_stack(out, stack, centre);
            break;
        }
    }
    out += "</g>\n";
}

}  // namespace velor
