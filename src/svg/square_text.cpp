/*
 * Fits stacks of text rows into a convex region and writes them as SVG text elements. Nothing is
 * measured with a real font: widths are estimated from the characters, and everything else builds
 * on that estimate. first_fitting tries each stack at centres round the region's own and asks
 * stack_fits about each one; append_stack then draws a stack at a chosen centre. Both walk the
 * rows with the same arithmetic, so a change to the spacing in one must be made in the other, or
 * the text drawn is no longer the text tested.
 */
#include "svg/square_text.h"

#include <cmath>
#include <cstdio>

#include "svg/xml_text.h"

namespace velor {
namespace {

// In font sizes, from the top of one row to the top of the next. Less the descent it puts the
// baseline exactly one font size below the row's top.
constexpr double line_step = 1.25;
constexpr double ascent = 0.8;    // of the font size, above the baseline
constexpr double descent = 0.25;  // below it
constexpr double item_gap = 0.8;  // between items of a row, in font sizes

// Code points of the text in widths of the font size, as the widest common
// sans-serif face (DejaVu Sans) sets them, a little generously: narrow
// letters and marks count less, m and w and capitals more.
double width_units(std::string_view text) {
    double units = 0.0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // Each code point is counted once, at its lead byte; for "12 Ab" the sum is 0.65 + 0.65 +
        // 0.32 + 0.74 + 0.65 = 3.01.
        if ((byte & 0xC0u) == 0x80u) continue;  // continuation byte
        // The degree, prime and double prime signs are narrow, but as multi-byte characters they
        // would otherwise count 0.65.
        if (text.substr(at, 2) == "\xC2\xB0" || text.substr(at, 3) == "\xE2\x80\xB2" ||
            text.substr(at, 3) == "\xE2\x80\xB3") {
            units += 0.4;
        } else if (byte == ' ') {
            units += 0.32;
        } else if (std::string_view("iljtfrI.,:;'()").find(static_cast<char>(byte)) !=
                   std::string_view::npos) {
            units += 0.42;
        } else if (byte == 'm' || byte == 'w' || byte == 'M' || byte == 'W') {
            units += 0.98;
        } else if (byte >= 'A' && byte <= 'Z') {
            units += 0.74;
        } else {
            units += 0.65;
        }
    }
    return units;
}

double row_size(const TextRow& row) {
    double size = 0.0;
    for (const TextItem& item : row) size = std::fmax(size, item.size);
    return size;
}

// The gaps scale with the largest item of the row: two items 20 wide at size 10 make 20 + 20 + 8 =
// 48.
double row_width(const TextRow& row) {
    double width = 0.0;
    for (const TextItem& item : row) width += estimated_width(item);
    if (row.size() > 1) width += item_gap * row_size(row) * static_cast<double>(row.size() - 1);
    return width;
}

double stack_height(const TextStack& stack) {
    double height = 0.0;
    for (const TextRow& row : stack) height += line_step * row_size(row);
    return height;
}

// Signed distance of p inside the convex region: the least over its edges,
// positive inside whichever way the corners turn.
double depth_inside(const Region& region, Point p) {
    // Twice the area, signed by the way the corners turn. The square (0,0), (1,0), (1,1), (0,1)
    // gives -2 and orientation 1; listed backwards it gives 2 and -1, so the middle has depth 0.5
    // either way.
    double turn = 0.0;
    for (int i = 0; i < region.count; ++i) {
        const Point a = region.corners[static_cast<std::size_t>(i)];
        const Point b = region.corners[static_cast<std::size_t>((i + 1) % region.count)];
        turn += (b.x - a.x) * (b.y + a.y);
    }
    const double orientation = turn < 0.0 ? 1.0 : -1.0;
    double depth = 1e300;
    for (int i = 0; i < region.count; ++i) {
        const Point a = region.corners[static_cast<std::size_t>(i)];
        const Point b = region.corners[static_cast<std::size_t>((i + 1) % region.count)];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        // Two equal corners in a row make an edge without direction, and the division below would
        // be by zero.
        if (length == 0.0) continue;
        const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        depth = std::fmin(depth, orientation * cross / length);
    }
    return depth;
}

}  // namespace

double estimated_width(const TextItem& item) {
    double units = 0.0;
    for (const Span& span : item.spans) units += width_units(span.text) * (span.bold ? 1.1 : 1.0);
    return units * item.size;
}

// Tests the four corners of each row's box, which is enough because the region is convex: with
// them inside, the whole box is. One row of size 10 centred at y = 100 has its top at 93.75, its
// baseline at 103.75, and a box from 95.75 to 106.25. A stack without rows fits.
bool stack_fits(const TextStack& stack, const Region& region, Point centre, double margin) {
    double top = centre.y - stack_height(stack) / 2.0;
    for (const TextRow& row : stack) {
        const double size = row_size(row);
        const double baseline = top + (line_step - descent) * size;
        const double half = row_width(row) / 2.0;
        const double upper = baseline - ascent * size;
        const double lower = baseline + descent * size;
        for (const Point p : {Point{centre.x - half, upper}, Point{centre.x + half, upper},
                              Point{centre.x - half, lower}, Point{centre.x + half, lower}}) {
            if (depth_inside(region, p) < margin) return false;
        }
        top += line_step * size;
    }
    return true;
}

void append_stack(std::string& out, const TextStack& stack, Point centre) {
    double top = centre.y - stack_height(stack) / 2.0;
    for (const TextRow& row : stack) {
        const double size = row_size(row);
        const double baseline = top + (line_step - descent) * size;
        double left = centre.x - row_width(row) / 2.0;
        for (const TextItem& item : row) {
            const double width = estimated_width(item);
            // The anchor is the item's middle, so an error in the estimated width is shared by
            // both sides instead of pushing the text one way.
            out += "<text x=\"" + svg_number(left + width / 2.0) + "\" y=\"" +
                   svg_number(baseline) + "\" font-size=\"" + svg_number(item.size) +
                   "\" text-anchor=\"middle\"";
            // Attributes are copied as they stand, so they must already be well-formed XML; only
            // the span texts are escaped.
            if (!item.attributes.empty()) out += " " + item.attributes;
            out += ">";
            for (const Span& span : item.spans) {
                if (!span.bold && span.fill == nullptr) {
                    append_xml_text(out, span.text);
                    continue;
                }
                // Blanks at either end of a tspan are stripped by some
                // renderers; outside it they separate the words everywhere.
                std::string_view text = span.text;
                const std::size_t first = text.find_first_not_of(' ');
                // A styled span with nothing but blanks, or nothing at all, becomes one blank
                // without a tspan.
                if (first == std::string_view::npos) {
                    out.push_back(' ');
                    continue;
                }
                const std::size_t last = text.find_last_not_of(' ');
                // A bold " ab " becomes a blank, a tspan holding "ab", and a blank; several blanks
                // at one end shrink to one.
                if (first > 0) out.push_back(' ');
                out += "<tspan";
                if (span.bold) out += " font-weight=\"bold\"";
                if (span.fill != nullptr) out += std::string(" fill=\"") + span.fill + "\"";
                out += ">";
                append_xml_text(out, text.substr(first, last + 1 - first));
                out += "</tspan>";
                if (last + 1 < text.size()) out.push_back(' ');
            }
            out += "</text>\n";
            // The same gap as in row_width, taken from the row's size and not the item's, so that
            // the last item ends at the right edge of the centred row.
            left += width + item_gap * size;
        }
        top += line_step * size;
    }
}

// The order of the stacks outranks the position: a later stack is tried only when the earlier ones
// fit at no centre. If none fits, the last one is returned at the region's centre all the same.
// The list must not be empty, and it must outlive the result, which points into it.
PlacedStack first_fitting(const std::vector<TextStack>& stacks, const Region& region,
                          double margin) {
    constexpr double step = 6.0;
    constexpr int across = 8;  // steps either way
    constexpr int upright = 4;
    for (const TextStack& stack : stacks) {
        // Nearest first: rings of steps across plus steps up or down.
        for (int ring = 0; ring <= across + upright; ++ring) {
            // Ring 3 tries (3,0), (2,1), (1,2) and (0,3) steps, each with both signs. The limits
            // keep the centre within 48 units across and 24 up or down.
            for (int dy = 0; dy <= upright && dy <= ring; ++dy) {
                const int dx = ring - dy;
                if (dx > across) continue;
                for (const int sx : {1, -1}) {
                    for (const int sy : {1, -1}) {
                        const Point centre{region.centre.x + sx * dx * step,
                                           region.centre.y + sy * dy * step};
                        if (stack_fits(stack, region, centre, margin)) return {&stack, centre};
                    }
                }
            }
        }
    }
    return {&stacks.back(), region.centre};
}

// One decimal is kept, so 12.34 is written as "12.3".
std::string svg_number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string polygon_points(const Region& region) {
    std::string points;
    for (int i = 0; i < region.count; ++i) {
        if (i > 0) points += ' ';
        const Point p = region.corners[static_cast<std::size_t>(i)];
        points += svg_number(p.x) + "," + svg_number(p.y);
    }
    return points;
}

}  // namespace velor
