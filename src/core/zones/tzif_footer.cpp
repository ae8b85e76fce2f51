/*
 * Cuts the rule text off the end of a compiled zone file, given its bytes or the zone's name.
 */
#include "zones/tzif_footer.h"

#include <fstream>
#include <iterator>

namespace velor {

std::optional<std::string> tzif_footer(std::string_view file_bytes) {
    // "TZif", then the version: NUL for version 1 (no footer), '2' or later.
    if (file_bytes.size() < 5 || file_bytes.substr(0, 4) != "TZif" || file_bytes[4] < '2')
        return std::nullopt;
    if (file_bytes.back() != '\n') return std::nullopt;
    // The search starts just before the closing newline, so it finds the opening one: an ending of
    // "\nIST-5:30\n" gives "IST-5:30", and two newlines side by side give "".
    const std::size_t opening = file_bytes.rfind('\n', file_bytes.size() - 2);
    if (opening == std::string_view::npos) return std::nullopt;
    return std::string(file_bytes.substr(opening + 1, file_bytes.size() - opening - 2));
}

std::optional<std::string> read_zone_footer(const std::string& zone_name) {
    std::ifstream file(std::string(zoneinfo_directory) + "/" + zone_name, std::ios::binary);
    if (!file) return std::nullopt;
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return tzif_footer(bytes);
}

}  // namespace velor
