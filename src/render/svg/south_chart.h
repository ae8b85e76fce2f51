#pragma once
#include <array>
#include <string>
#include <string_view>

#include "svg/chart_contents.h"

namespace velor {

// The South Indian chart: a fixed 4 x 4 square, Meenam top left and the
// signs running clockwise round the border from Mesham beside it; the
// central 2 x 2 block carries the title. Column and row of each sign's
// square, by sign index.
inline constexpr std::array<int, 12> south_columns = {1, 2, 3, 3, 3, 3, 2, 1, 0, 0, 0, 0};
inline constexpr std::array<int, 12> south_rows = {0, 0, 0, 1, 2, 3, 3, 3, 3, 2, 1, 0};

// Appends the chart as <g class="chart south" id="CHART">, its top-left
// corner at (x, y) and size wide and high. The Lagnam's square is shaded and
// crossed at its top-left corner.
void append_south_chart(std::string& out, std::string_view chart, double x, double y,
                        double size, const ChartContents& contents, std::string_view title);

}  // namespace velor
