#pragma once
#include <string>
#include <string_view>

#include "svg/chart_contents.h"
#include "svg/square_text.h"

namespace velor {

// The North Indian chart: a square cut by its diagonals and by the diamond
// joining the middles of its sides into twelve houses. House 1 is the top
// centre diamond and holds the Lagnam's sign; the houses run counterclockwise
// (house 2 the top-left triangle, house 4 the left diamond, house 7 the
// bottom one), each sign in the house after the sign before it.
// The region of house 1 to 12 of a chart at (x, y), size wide and high.
Region north_house_region(int house, double x, double y, double size);

// The sign in a house, for the Lagnam's sign in house 1.
int north_house_sign(int house, int lagnam_sign);

// Appends the chart as <g class="chart north" id="CHART">, each house
// labelled with its sign's number; the Lagnam's house is shaded.
void append_north_chart(std::string& out, std::string_view chart, double x, double y,
                        double size, const ChartContents& contents);

}  // namespace velor
