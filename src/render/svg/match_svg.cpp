/*
 * Draws a match reading as one SVG page of fixed size, appended piece by piece to a single string.
 * match_svg writes the root and the background, then the persons, the grid of poruthams, the bars
 * of the kootas and the footer, each at its own fixed height on the page. The drawing only reads
 * the results: counts, verdict and points arrive in the reading and are turned into words, marks
 * and widths here. Scores are held in half points, so widths halve them and halves_text writes
 * them.
 */
#include "svg/match_svg.h"

#include <cstddef>

#include "matching/match_names.h"
#include "svg/chart_square.h"
#include "svg/square_text.h"
#include "svg/xml_text.h"

namespace velor {
namespace {

using namespace matching;

// The layout, in the document's units.
constexpr double page_width = 820.0;
// Fixed, whatever the reading holds. The footer starts at 620 + 240 + 20 = 880; after two Chevvai
// lines the conventions start at 928, so with 18 units each the fourth stands at 982 and a fifth
// would fall at 1000, on the page's edge.
constexpr double page_height = 1000.0;
constexpr double margin = 40.0;
// The top of the first result row; the row of headings lies one row_step above it. Ten rows end at
// 190 + 340 = 530, the verdict stands at 560 and the bars' title at 600.
constexpr double grid_top = 190.0;
constexpr double row_step = 34.0;
// The centre of the marks, not their left edge; with a radius of 10 they end at 260, short of
// result_x.
constexpr double mark_x = 250.0;
constexpr double result_x = 280.0;
constexpr double bars_top = 620.0;
constexpr double bar_left = 220.0;
constexpr double bar_unit = 60.0;  // per point: the longest, Nadi's 8, is 480
constexpr double bar_height = 18.0;
constexpr const char* matched_colour = "#3c7a3a";
constexpr const char* medium_colour = "#c08a1e";

// The text is escaped, but the extra attributes are written as they are and need a leading space.
void text_line(std::string& out, double x, double y, double size, std::string_view text,
               std::string_view extra = "") {
    out += "<text x=\"" + svg_number(x) + "\" y=\"" + svg_number(y) + "\" font-size=\"" +
           svg_number(size) + "\"";
    out += extra;
    out += ">";
    append_xml_text(out, text);
    out += "</text>\n";
}

// The mark of a result centred at (x, y).
void append_mark(std::string& out, Result r, double x, double y) {
    constexpr double radius = 10.0;
    const std::string cx = svg_number(x), cy = svg_number(y), rr = svg_number(radius);
    if (r == Result::matched) {
        out += "<circle cx=\"" + cx + "\" cy=\"" + cy + "\" r=\"" + rr + "\" fill=\"" +
               matched_colour + "\"/>\n";
    } else if (r == Result::medium) {
        out += "<circle cx=\"" + cx + "\" cy=\"" + cy + "\" r=\"" + rr +
               "\" fill=\"none\" stroke=\"" + medium_colour + "\" stroke-width=\"2\"/>\n";
        // The arc runs from the top of the circle to the bottom with the sweep flag 0, which is
        // counterclockwise on the screen, so it is the left half that Z closes and the fill
        // colours.
        out += "<path d=\"M " + svg_number(x) + " " + svg_number(y - radius) + " A " + rr + " " +
               rr + " 0 0 0 " + svg_number(x) + " " + svg_number(y + radius) + " Z\" fill=\"" +
               medium_colour + "\"/>\n";
    } else {
        // The arms reach 7.5 units each way, so their ends lie about 10.6 from the centre and the
        // cross looks as large as the discs. Every result that is neither matched nor medium gets
        // this mark.
        const double d = radius * 0.75;
        out += "<path d=\"M " + svg_number(x - d) + " " + svg_number(y - d) + " L " +
               svg_number(x + d) + " " + svg_number(y + d) + " M " + svg_number(x - d) + " " +
               svg_number(y + d) + " L " + svg_number(x + d) + " " + svg_number(y - d) +
               "\" stroke=\"" + lagnam_colour + "\" stroke-width=\"3\" fill=\"none\"/>\n";
    }
}

void append_persons(std::string& out, const MatchReading& reading) {
    // The prefix brings its own colon and space, as nothing is put between it and the star's name.
    const auto person = [](std::string_view who, const MatchPerson& p) {
        std::string text(who);
        text += star_name(p.star.star);
        // A pada of 0 stands for none given and is left out of the text, though it is still passed
        // on to star_sign.
        if (p.star.pada != 0) text += ", pada " + std::to_string(p.star.pada);
        text += ", ";
        text += sign_name(star_sign(p.star.star, p.star.pada));
        if (p.by_birth) text += " (from the birth)";
        return text;
    };
    text_line(out, margin, 50.0, 28.0, "Porutham", " font-weight=\"bold\" class=\"title\"");
    text_line(out, margin, 86.0, 18.0, person("Girl: ", reading.girl), " class=\"girl\"");
    text_line(out, margin, 112.0, 18.0, person("Boy: ", reading.boy), " class=\"boy\"");
}

void append_grid(std::string& out, const StarMatch& m) {
    out += "<g class=\"poruthams\">\n";
    // Covers the heading row as well, hence the start one row higher and the count plus one: from
    // 156, 34 * 11 = 374 units high. It is filled, so it must be drawn before the lines and the
    // text.
    out += "<rect x=\"" + svg_number(margin) + "\" y=\"" + svg_number(grid_top - row_step) +
           "\" width=\"" + svg_number(page_width - 2 * margin) + "\" height=\"" +
           svg_number(row_step * (porutham_count + 1)) + "\" fill=\"" + lagnam_fill +
           "\" stroke=\"" + line_colour + "\" stroke-width=\"2\"/>\n";
    text_line(out, margin + 12.0, grid_top - 10.0, 15.0, "Porutham", " font-weight=\"bold\"");
    text_line(out, result_x, grid_top - 10.0, 15.0, "Result and detail", " font-weight=\"bold\"");
    for (int k = 0; k < porutham_count; ++k) {
        // The loop number serves as both the kind and the index of its result, so the enum's order
        // and the order of the results have to agree.
        const auto kind = static_cast<PoruthamKind>(k);
        const Result r = m.poruthams[static_cast<std::size_t>(k)];
        // The middle of the row: 207 for the first. The separating line lies half a row above it,
        // and the text baselines 5 below it so that the letters look centred on the mark.
        const double y = grid_top + row_step * k + row_step / 2.0;
        // The keys go into the attributes unescaped, so they must be free of quotes, ampersands
        // and angle brackets.
        out += "<g class=\"porutham\" data-name=\"" + std::string(porutham_key(kind)) +
               "\" data-result=\"" + std::string(result_key(r)) + "\">\n";
        out += "<line x1=\"" + svg_number(margin) + "\" y1=\"" + svg_number(y - row_step / 2.0) +
               "\" x2=\"" + svg_number(page_width - margin) + "\" y2=\"" +
               svg_number(y - row_step / 2.0) + "\" stroke=\"" + line_colour +
               "\" stroke-width=\"1\"/>\n";
        text_line(out, margin + 12.0, y + 5.0, 15.0, porutham_title(kind));
        append_mark(out, r, mark_x, y);
        text_line(out, result_x, y + 5.0, 14.0,
                  std::string(result_words(r)) + ": " + porutham_detail(m, kind));
        out += "</g>\n";
    }
    out += "</g>\n";
    const double below = grid_top + row_step * porutham_count + 30.0;
    // The count is in halves, but the 10 is written out and does not follow porutham_count; the 36
    // in append_bars is fixed in the same way.
    text_line(out, margin, below, 18.0,
              "Matched " + halves_text(m.matched_halves) + " of 10: " +
                  std::string(verdict_text(m.verdict)),
              " font-weight=\"bold\" class=\"verdict\"");
}

void append_bars(std::string& out, const StarMatch& m) {
    text_line(out, margin, bars_top - 20.0, 18.0,
              "Ashtakoota: " + halves_text(m.total_halves) + " of 36",
              " font-weight=\"bold\" class=\"ashtakoota-total\"");
    out += "<g class=\"ashtakoota\">\n";
    for (int k = 0; k < koota_count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const double y = bars_top + k * 30.0;
        // One string serves both the data attribute and the label, so the two cannot differ.
        const std::string points = halves_text(m.koota_halves[i]);
        out += "<g class=\"koota\" data-name=\"" + std::string(koota_key(static_cast<KootaKind>(k))) +
               "\" data-points=\"" + points + "\" data-max=\"" + std::to_string(koota_max[i]) +
               "\">\n";
        text_line(out, margin, y + 14.0, 15.0, koota_title(static_cast<KootaKind>(k)));
        // The outline spans the koota's maximum, so the bars differ in length but one point has
        // the same width in all of them.
        out += "<rect x=\"" + svg_number(bar_left) + "\" y=\"" + svg_number(y) + "\" width=\"" +
               svg_number(bar_unit * koota_max[i]) + "\" height=\"" + svg_number(bar_height) +
               "\" fill=\"" + square_fill + "\" stroke=\"" + line_colour +
               "\" stroke-width=\"1\"/>\n";
        if (m.koota_halves[i] > 0) {
            // Drawn over the outline from the same left edge. Three halves give 60 * 3 / 2 = 90
            // units, a point and a half; with no points the outline stays empty.
            out += "<rect x=\"" + svg_number(bar_left) + "\" y=\"" + svg_number(y) +
                   "\" width=\"" + svg_number(bar_unit * m.koota_halves[i] / 2.0) +
                   "\" height=\"" + svg_number(bar_height) + "\" fill=\"" + line_colour + "\"/>\n";
        }
        // Placed 10 units past the outline's end, not in a column; the longest bar ends at 700 and
        // its label starts at 710.
        text_line(out, bar_left + bar_unit * koota_max[i] + 10.0, y + 14.0, 14.0,
                  points + " of " + std::to_string(koota_max[i]), std::string(" fill=\"") +
                  caption_colour + "\"");
        out += "</g>\n";
    }
    out += "</g>\n";
}

void append_footer(std::string& out, const MatchReading& reading) {
    // Shared by reference with the lambda below: each line written moves it down, so the
    // conventions close up when a Chevvai line is left out.
    double y = bars_top + koota_count * 30.0 + 20.0;
    const auto chevvai = [&](std::string_view who, const MatchPerson& p) {
        // Without birth data there is no Mars to place, so no line is written and y stays where it
        // was.
        if (!p.by_birth) return;
        // In the order of mars_house and dosham, which are read with the same index.
        static constexpr const char* references[] = {"Lagnam", "Moon", "Venus"};
        std::string text = "Chevvai dosham, " + std::string(who) + ": Mars in house";
        for (std::size_t i = 0; i < 3; ++i) {
            text += std::string(i > 0 ? "," : "") + " " + std::to_string(p.chevvai.mars_house[i]) +
                    " from " + references[i] + (p.chevvai.dosham[i] ? " (dosham)" : " (none)");
        }
        text_line(out, margin, y, 14.0, text, " class=\"chevvai\"");
        y += 24.0;
    };
    chevvai("girl", reading.girl);
    chevvai("boy", reading.boy);
    std::string_view rest = conventions_line;
    while (!rest.empty()) {
        // On the last line find returns npos, and substr(0, npos) then takes all that remains.
        // Each pass removes at least one character, so the loop ends; a closing newline adds no
        // empty line.
        const std::size_t end = rest.find('\n');
        text_line(out, margin, y, 13.0, rest.substr(0, end),
                  std::string(" fill=\"") + caption_colour + "\"");
        y += 18.0;
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
}

}  // namespace

std::string match_svg(const MatchReading& reading) {
    std::string out;
    out.reserve(16000);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
           svg_number(page_width) + "\" height=\"" + svg_number(page_height) +
           "\" viewBox=\"0 0 " + svg_number(page_width) + " " + svg_number(page_height) +
           "\" font-family=\"sans-serif\" fill=\"#222222\">\n";
    out += "<title>Porutham</title>\n";
    out += "<rect width=\"" + svg_number(page_width) + "\" height=\"" + svg_number(page_height) +
           "\" fill=\"#ffffff\"/>\n";
    // The parts do not pass positions to each other, so a change in the height of one means
    // adjusting the layout constants of those below it.
    append_persons(out, reading);
    append_grid(out, reading.match);
    append_bars(out, reading.match);
    append_footer(out, reading);
    out += "</svg>\n";
    return out;
}

}  // namespace velor
