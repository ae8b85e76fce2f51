/*
 * Draws the fixed-sign chart as one SVG group: twelve squares round the border, the Lagnam's mark,
 * the outer frame, then the title and caption in the free middle. SVG paints in document order, so
 * each later step lies over the earlier ones.
 */
#include "svg/south_chart.h"

#include <cstddef>

#include "reckoning/sign_names.h"
#include "svg/chart_square.h"
#include "svg/xml_text.h"

namespace velor {

// contents.lagnam_sign indexes the column and row tables unchecked, so it must be 0 to 11.
void append_south_chart(std::string& out, std::string_view chart, double x, double y,
                        double size, const ChartContents& contents, std::string_view title) {
    const double cell = size / 4.0;
    out += "<g class=\"chart south\" id=\"";
    append_xml_text(out, chart);
    out += "\">\n";
    for (int sign = 0; sign < 12; ++sign) {
        // With x and y 0 and size 400 a cell is 100: sign 0, column 1 and row 0, starts at (100,
        // 0), and sign 11, column 0 and row 0, at (0, 0).
        const double left = x + cell * south_columns[static_cast<std::size_t>(sign)];
        const double top = y + cell * south_rows[static_cast<std::size_t>(sign)];
        Region region;
        region.corners = {Point{left, top}, Point{left + cell, top},
                          Point{left + cell, top + cell}, Point{left, top + cell}};
        region.centre = {left + cell / 2.0, top + cell / 2.0};
        append_sign_square(out, chart, region, contents, sign, 0);
    }
    // The customary mark of the Lagnam's square: a stroke across its corner.
    const double left = x + cell * south_columns[static_cast<std::size_t>(contents.lagnam_sign)];
    const double top = y + cell * south_rows[static_cast<std::size_t>(contents.lagnam_sign)];
    // In a cell of 100 the cut is 20, so the stroke runs from 20 below the corner to 20 right of
    // it.
    const double cut = cell * 0.2;
    out += "<line class=\"lagnam-mark\" x1=\"" + svg_number(left) + "\" y1=\"" +
           svg_number(top + cut) + "\" x2=\"" + svg_number(left + cut) + "\" y2=\"" +
           svg_number(top) + "\" stroke=\"" + lagnam_colour + "\" stroke-width=\"2.5\"/>\n";

    // Without fill, as it is drawn after the squares and would otherwise cover them.
    out += "<rect x=\"" + svg_number(x) + "\" y=\"" + svg_number(y) + "\" width=\"" +
           svg_number(size) + "\" height=\"" + svg_number(size) + "\" fill=\"none\" stroke=\"" +
           line_colour + "\" stroke-width=\"3\"/>\n";
    // Both baselines are set from the middle of the chart: at y 0 and size 400 the title sits at
    // 196 and the caption at 222.
    const double middle = x + size / 2.0;
    out += "<text x=\"" + svg_number(middle) + "\" y=\"" + svg_number(y + size / 2.0 - 4.0) +
           "\" font-size=\"24\" font-weight=\"bold\" text-anchor=\"middle\" fill=\"" +
           std::string(line_colour) + "\">";
    append_xml_text(out, title);
    out += "</text>\n";
    out += "<text x=\"" + svg_number(middle) + "\" y=\"" + svg_number(y + size / 2.0 + 22.0) +
           "\" font-size=\"14\" text-anchor=\"middle\" fill=\"" + std::string(caption_colour) +
           "\">";
    append_xml_text(out, std::string(contents.script == NameScript::tamil
                                         ? tamil_names.bodies[slot_lagnam]
                                         : "Lagnam") +
                             ": ");
    append_xml_text(out, chart_sign_name(contents.lagnam_sign, contents.script));
    out += "</text>\n</g>\n";
}

}  // namespace velor
