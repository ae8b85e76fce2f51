#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace velor {

// The most bytes of a value a command-line message shows: as many as the
// longest batch line, so a message echoes no more in one mode than in the
// other.
inline constexpr std::size_t echoed_value_limit = 1024;

// A value as a command-line message shows it: quoted() of the whole value
// when it is at most echoed_value_limit bytes; else quoted() of its first
// bytes up to that limit (cut between UTF-8 sequences), then "..." and the
// value's whole length, as 'AAA...'... (131072 bytes). The message stays
// one line of bounded length whatever the value.
std::string quoted_value(std::string_view text);

}  // namespace velor
