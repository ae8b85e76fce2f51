#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/console.h"

namespace velor {

// The widest numeric field, the year, holds 5 characters.
inline constexpr int number_field_width = 5;

// A field's text as a decimal number: leading blanks and tabs skipped, one
// optional sign, then the digits up to the first non-digit (none gives 0).
// Wider than the 16-bit result so that a value out of range is compared as
// typed (65536 stays 65536).
std::int64_t field_number(std::string_view text);

// Writes the prompt and edits the default until the number lies within
// [lowest, highest]; a value out of range brings the prompt back, without a
// message. Nothing when input ended.
std::optional<std::int16_t> read_number(Console& console, std::string_view prompt, int width,
                                        std::int16_t lowest, std::int16_t highest,
                                        std::string_view default_text);

}  // namespace velor
