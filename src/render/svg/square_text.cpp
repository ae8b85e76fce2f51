#include "svg/square_text.h"

#include <cmath>
#include <cstdio>

#include "svg/xml_text.h"

namespace velor {
namespace {

constexpr double line_step = 1.25;
constexpr double ascent = 0.8;    // of the font size, above the baseline
constexpr double descent = 0.25;  // below it
constexpr double item_gap = 0.8;  // between items of a row, in font sizes

// A code point of the Tamil block (U+0B80 to U+0BFF) in widths of the font
// size, as Noto Sans Tamil and Lohit Tamil set them, a little generously:
// the virama and the vowel signs that sit on their letter add little, the
// other vowel signs half a letter, a letter most of the size.
double tamil_units(unsigned code) {
    if (code == 0x0BCD) return 0.0;
    if (code == 0x0BBF || code == 0x0BC0) return 0.25;
    if (code == 0x0BC1 || code == 0x0BC2) return 0.35;
    if ((code >= 0x0BBE && code <= 0x0BCC) || code == 0x0BD7) return 0.6;
    return 0.95;
}

// Code points of the text in widths of the font size, as the widest common
// sans-serif face (DejaVu Sans) sets them, a little generously: narrow
// letters and marks count less, m and w and capitals more; Tamil letters as
// tamil_units counts them.
double width_units(std::string_view text) {
    double units = 0.0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if ((byte & 0xC0u) == 0x80u) continue;  // continuation byte
        // U+0B80 to U+0BFF are E0 AE 80 to E0 AF BF.
        if (byte == 0xE0u && at + 2 < text.size() &&
            (static_cast<unsigned char>(text[at + 1]) & 0xFEu) == 0xAEu) {
            const unsigned code = ((static_cast<unsigned char>(text[at + 1]) & 0x3Fu) << 6) |
                                  (static_cast<unsigned char>(text[at + 2]) & 0x3Fu);
            units += tamil_units(code);
            continue;
        }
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

// Each edge of a convex region as a point on it and its inward unit normal,
// so that a point's depth inside is the least of its distances along them.
struct Edges {
    std::array<Point, 4> on{};
    std::array<Point, 4> normal{};
    int count = 0;
};

Edges edges_of(const Region& region) {
    double turn = 0.0;
    for (int i = 0; i < region.count; ++i) {
        const Point a = region.corners[static_cast<std::size_t>(i)];
        const Point b = region.corners[static_cast<std::size_t>((i + 1) % region.count)];
        turn += (b.x - a.x) * (b.y + a.y);
    }
    // Positive inside whichever way the corners turn.
    const double orientation = turn < 0.0 ? 1.0 : -1.0;
    Edges edges;
    for (int i = 0; i < region.count; ++i) {
        const Point a = region.corners[static_cast<std::size_t>(i)];
        const Point b = region.corners[static_cast<std::size_t>((i + 1) % region.count)];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length == 0.0) continue;
        const auto e = static_cast<std::size_t>(edges.count++);
        edges.on[e] = a;
        edges.normal[e] = {-orientation * (b.y - a.y) / length, orientation * (b.x - a.x) / length};
    }
    return edges;
}

bool deep_enough(const Edges& edges, Point p, double margin) {
    for (int i = 0; i < edges.count; ++i) {
        const Point a = edges.on[static_cast<std::size_t>(i)];
        const Point n = edges.normal[static_cast<std::size_t>(i)];
        if ((p.x - a.x) * n.x + (p.y - a.y) * n.y < margin) return false;
    }
    return true;
}

// A row's box about the stack's centre: half its width, and its top and
// bottom below the centre line (negative above it).
struct RowBox {
    double half_width, upper, lower;
};

std::vector<RowBox> row_boxes(const TextStack& stack) {
    std::vector<RowBox> boxes;
    double top = -stack_height(stack) / 2.0;
    for (const TextRow& row : stack) {
        const double size = row_size(row);
        const double baseline = top + (line_step - descent) * size;
        boxes.push_back({row_width(row) / 2.0, baseline - ascent * size, baseline + descent * size});
        top += line_step * size;
    }
    return boxes;
}

bool boxes_fit(const std::vector<RowBox>& boxes, const Edges& edges, Point centre, double margin) {
    for (const RowBox& box : boxes) {
        for (const Point p : {Point{centre.x - box.half_width, centre.y + box.upper},
                              Point{centre.x + box.half_width, centre.y + box.upper},
                              Point{centre.x - box.half_width, centre.y + box.lower},
                              Point{centre.x + box.half_width, centre.y + box.lower}}) {
            if (!deep_enough(edges, p, margin)) return false;
        }
    }
    return true;
}

}  // namespace

double estimated_width(const TextItem& item) {
    double units = 0.0;
    for (const Span& span : item.spans) units += width_units(span.text) * (span.bold ? 1.1 : 1.0);
    return units * item.size;
}

bool stack_fits(const TextStack& stack, const Region& region, Point centre, double margin) {
    return boxes_fit(row_boxes(stack), edges_of(region), centre, margin);
}

void append_stack(std::string& out, const TextStack& stack, Point centre) {
    double top = centre.y - stack_height(stack) / 2.0;
    for (const TextRow& row : stack) {
        const double size = row_size(row);
        const double baseline = top + (line_step - descent) * size;
        double left = centre.x - row_width(row) / 2.0;
        for (const TextItem& item : row) {
            const double width = estimated_width(item);
            out += "<text x=\"" + svg_number(left + width / 2.0) + "\" y=\"" +
                   svg_number(baseline) + "\" font-size=\"" + svg_number(item.size) +
                   "\" text-anchor=\"middle\"";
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
                if (first == std::string_view::npos) {
                    out.push_back(' ');
                    continue;
                }
                const std::size_t last = text.find_last_not_of(' ');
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
            left += width + item_gap * size;
        }
        top += line_step * size;
    }
}

bool fit_in_region(const TextStack& stack, const Region& region, double margin, Point& centre) {
    constexpr double step = 6.0;
    constexpr int across = 8;  // steps either way
    constexpr int upright = 4;
    const Edges edges = edges_of(region);
    const std::vector<RowBox> boxes = row_boxes(stack);
    centre = region.centre;
    if (boxes_fit(boxes, edges, centre, margin)) return true;
    // A square or a diamond has its most room about its centre.
    if (region.count != 3) return false;
    // Nearest first: rings of steps across plus steps up or down.
    for (int ring = 1; ring <= across + upright; ++ring) {
        for (int dy = 0; dy <= upright && dy <= ring; ++dy) {
            const int dx = ring - dy;
            if (dx > across) continue;
            for (const int sx : {1, -1}) {
                for (const int sy : {1, -1}) {
                    centre = {region.centre.x + sx * dx * step, region.centre.y + sy * dy * step};
                    if (boxes_fit(boxes, edges, centre, margin)) return true;
                }
            }
        }
    }
    centre = region.centre;
    return false;
}

PlacedStack first_fitting(const std::vector<TextStack>& stacks, const Region& region,
                          double margin) {
    Point centre;
    for (const TextStack& stack : stacks) {
        if (fit_in_region(stack, region, margin, centre)) return {&stack, centre};
    }
    return {&stacks.back(), region.centre};
}

std::string svg_number(double value) {
    // Tenths as a whole number, written out by hand: the document holds
    // thousands of coordinates, and printf's conversion of each was most of
    // its cost.
    const long long tenths = std::llround(std::fabs(value) * 10.0);
    std::string text = tenths != 0 && value < 0.0 ? "-" : "";
    text += std::to_string(tenths / 10);
    text.push_back('.');
    text.push_back(static_cast<char>('0' + tenths % 10));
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
