#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "horoscope/node_model.h"
#include "reckoning/tamil_names.h"

namespace velor {

// Divisional charts asked for: indices into varga_table in the order given,
// each at most once.
struct VargaList {
    std::array<std::int8_t, 16> rows{};
    int count = 0;
};

// The rasi and the navaamsam, the SVG's two charts unless others are asked.
inline constexpr VargaList default_svg_charts{{0, 5}, 2};

// What the JSON and SVG outputs show besides the record itself, and the node
// cast: --vargas, --svg-charts, --node and --script.
struct ChartRequest {
    VargaList json_vargas{};               // empty: no "vargas" member
    VargaList svg_charts = default_svg_charts;
    NodeModel node = NodeModel::mean;
    NameScript script = NameScript::latin;
};

// A list "D9,D10" (codes of varga_table, letters in either case, separated
// by commas, each once) or "all" (every row in table order) read into
// `list`. The problem in words, or empty when the text is accepted.
std::string read_varga_list(std::string_view text, VargaList& list);

// "mean" or "true"; "latin" or "tamil". False for anything else.
bool read_node_model(std::string_view text, NodeModel& node);
bool read_name_script(std::string_view text, NameScript& script);

// The node's name as the outputs give it: "mean" or "true".
const char* node_model_name(NodeModel node);

}  // namespace velor
