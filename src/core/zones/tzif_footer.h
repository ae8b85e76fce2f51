#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace velor {

// The system's compiled time-zone database, the directory the date library
// reads its zones from.
inline constexpr std::string_view zoneinfo_directory = "/usr/share/zoneinfo";

// The POSIX rule a compiled zone file (RFC 8536, version 2 or later) ends
// with: the text between the last two newlines, which governs every instant
// after the file's last transition. Empty when the bytes are not such a file
// or end without a footer; "" for a file whose footer is empty (no rule).
std::optional<std::string> tzif_footer(std::string_view file_bytes);

// The footer of the named zone's file in zoneinfo_directory (a few
// kilobytes, read whole). Empty when the file cannot be read or has no
// footer.
std::optional<std::string> read_zone_footer(const std::string& zone_name);

}  // namespace velor
