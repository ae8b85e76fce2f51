#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velor {

// The length of the UTF-8 sequence that starts at text[at] (at < size), 0
// when it is not a well-formed one (stray continuation byte, overlong form,
// surrogate, beyond U+10FFFF, or cut short), with the code point it encodes.
// An ASCII byte is a sequence of one.
std::size_t utf8_sequence(std::string_view text, std::size_t at, std::uint32_t& code);

}  // namespace velor
