/*
 * Draws the diamond chart, in which the houses keep their places and the signs move with the
 * Lagnam. A table of shapes on a unit square is scaled to the chart's position and size, one
 * region per house. append_north_chart pairs each region with the sign that falls in that house
 * and hands both to append_sign_square, then frames the whole.
 */
#include "svg/north_chart.h"

#include <array>
#include <cstddef>

#include "svg/chart_square.h"
#include "svg/xml_text.h"

namespace velor {
namespace {

// Corners of each house, houses 1 to 12, on a unit square (y downwards),
// and the point their text is centred on: the centre of a diamond, and for
// a triangle its centroid.
struct HouseShape {
    // How many corners are used; a triangle's fourth is an empty filler that north_house_region
    // does not read.
    int count;
    std::array<Point, 4> corners;
    Point centre;
};

constexpr double q = 0.25;  // the diagonals cross the diamond at the quarter points

// From the top diamond counterclockwise. House 2's centroid is the mean of its corners: x is (0 +
// 0.25 + 0.5) / 3 = 0.25 and y is 0.25 / 3 = 1/12.
constexpr std::array<HouseShape, 12> house_shapes = {{
    {4, {{{0.5, 0.0}, {q, q}, {0.5, 0.5}, {1 - q, q}}}, {0.5, 0.25}},
    {3, {{{0.0, 0.0}, {q, q}, {0.5, 0.0}, {}}}, {0.25, 1.0 / 12}},
    {3, {{{0.0, 0.0}, {0.0, 0.5}, {q, q}, {}}}, {1.0 / 12, 0.25}},
    {4, {{{0.0, 0.5}, {q, 1 - q}, {0.5, 0.5}, {q, q}}}, {0.25, 0.5}},
    {3, {{{0.0, 0.5}, {0.0, 1.0}, {q, 1 - q}, {}}}, {1.0 / 12, 0.75}},
    {3, {{{0.0, 1.0}, {0.5, 1.0}, {q, 1 - q}, {}}}, {0.25, 11.0 / 12}},
    {4, {{{0.5, 1.0}, {1 - q, 1 - q}, {0.5, 0.5}, {q, 1 - q}}}, {0.5, 0.75}},
    {3, {{{0.5, 1.0}, {1.0, 1.0}, {1 - q, 1 - q}, {}}}, {0.75, 11.0 / 12}},
    {3, {{{1.0, 1.0}, {1.0, 0.5}, {1 - q, 1 - q}, {}}}, {11.0 / 12, 0.75}},
    {4, {{{1.0, 0.5}, {1 - q, q}, {0.5, 0.5}, {1 - q, 1 - q}}}, {0.75, 0.5}},
    {3, {{{1.0, 0.5}, {1.0, 0.0}, {1 - q, q}, {}}}, {11.0 / 12, 0.25}},
    {3, {{{1.0, 0.0}, {0.5, 0.0}, {1 - q, q}, {}}}, {0.75, 1.0 / 12}},
}};

}  // namespace

Region north_house_region(int house, double x, double y, double size) {
    // Wraps numbers just outside the range: 13 gives house 1, and 0 gives house 12.
    const HouseShape& shape = house_shapes[static_cast<std::size_t>((house - 1 + 12) % 12)];
    Region region;
    region.count = shape.count;
    for (int i = 0; i < shape.count; ++i) {
        const Point p = shape.corners[static_cast<std::size_t>(i)];
        region.corners[static_cast<std::size_t>(i)] = {x + p.x * size, y + p.y * size};
    }
    region.centre = {x + shape.centre.x * size, y + shape.centre.y * size};
    return region;
}

// Signs count from 0. With the Lagnam in sign 10, house 5 has (10 + 4) % 12 = 2; the second
// remainder keeps a negative sum within 0 to 11.
int north_house_sign(int house, int lagnam_sign) { return ((lagnam_sign + house - 1) % 12 + 12) % 12; }

void append_north_chart(std::string& out, std::string_view chart, double x, double y,
                        double size, const ChartContents& contents) {
    out += "<g class=\"chart north\" id=\"";
    append_xml_text(out, chart);
    out += "\">\n";
    for (int house = 1; house <= 12; ++house) {
        append_sign_square(out, chart, north_house_region(house, x, y, size), contents,
                           north_house_sign(house, contents.lagnam_sign), house);
    }
    // Drawn last and unfilled, so the thick frame lies over the houses' edges without hiding them.
    out += "<rect x=\"" + svg_number(x) + "\" y=\"" + svg_number(y) + "\" width=\"" +
           svg_number(size) + "\" height=\"" + svg_number(size) + "\" fill=\"none\" stroke=\"" +
           line_colour + "\" stroke-width=\"3\"/>\n</g>\n";
}

}  // namespace velor
