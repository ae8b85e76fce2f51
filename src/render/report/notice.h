#pragma once
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace velor {

// "VELOR 1.01 " and the maker's line: 71 characters, no line feed.
extern const std::string_view banner_line;

// The closing notice, from its asterisk rule to the final line feed.
extern const std::string_view closing_notice;

// 64-bit FNV-1a of the text, continuing from hash (the offset basis by
// default), so that several texts can be hashed as one.
std::uint64_t fnv1a(std::string_view text, std::uint64_t hash = 0xcbf29ce484222325ULL);

// Whether the banner line and the notice given are the ones this program was
// made with: their checksum is compared with the one kept beside the texts.
bool texts_unaltered(std::string_view banner, std::string_view notice);

// The closing notice and then the banner line, nothing between or after.
void print_notice(std::FILE* out);

}  // namespace velor
