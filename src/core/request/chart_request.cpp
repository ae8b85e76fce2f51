/*
 * Reads the words of the chart options into typed values. A reader writes its output argument only
 * once the whole text is accepted, so a refused text leaves the caller's earlier value or default
 * in place. The list reader reports refusal with a message, the word readers with false.
 */
#include "request/chart_request.h"

#include <cstddef>

#include "vargas/varga_table.h"

namespace velor {

std::string read_varga_list(std::string_view text, VargaList& list) {
    VargaList read;
    if (text == "all") {
        for (std::size_t i = 0; i < varga_table.size(); ++i) {
            read.rows[i] = static_cast<std::int8_t>(i);
        }
        read.count = static_cast<int>(varga_table.size());
        list = read;
        return {};
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view code =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        int row = -1;
        for (std::size_t i = 0; i < varga_table.size(); ++i) {
            const std::string_view own = varga_table[i].code;
            // The size test comes first so that code[0] is not read from an empty code, as in
            // "D9,,D10"; the row then stays -1 and the list is refused.
            if (code.size() == own.size() && (code[0] == 'D' || code[0] == 'd') &&
                code.substr(1) == own.substr(1)) {
                row = static_cast<int>(i);
            }
        }
        if (row < 0) return "expected divisional charts such as D9,D10 (D1 D2 D3 D4 D7 D9 D10 D12 "
                            "D16 D20 D24 D27 D30 D40 D45 D60) or all";
        for (int k = 0; k < read.count; ++k) {
            if (read.rows[static_cast<std::size_t>(k)] == row) return "a chart named twice";
        }
        // Repeats have been refused above, so count cannot grow past the number of table rows,
        // however long the text is.
        read.rows[static_cast<std::size_t>(read.count++)] = static_cast<std::int8_t>(row);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    list = read;
    return {};
}

bool read_node_model(std::string_view text, NodeModel& node) {
    if (text == "mean") node = NodeModel::mean;
    else if (text == "true") node = NodeModel::true_node;
    else return false;
    return true;
}

bool read_name_script(std::string_view text, NameScript& script) {
    if (text == "latin") script = NameScript::latin;
    else if (text == "tamil") script = NameScript::tamil;
    else return false;
    return true;
}

const char* node_model_name(NodeModel node) { return node == NodeModel::mean ? "mean" : "true"; }

}  // namespace velor
