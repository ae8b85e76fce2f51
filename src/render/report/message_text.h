#pragma once
#include <string>
#include <string_view>

namespace velor {

// A text from outside (a value typed, a path from the environment) as a
// message on standard error shows it: every control character, C0 (below
// 0x20), DEL and C1 (U+0080 to U+009F in UTF-8, or a byte 0x80 to 0x9F that
// no well-formed UTF-8 sequence holds, which an 8-bit terminal takes as C1),
// is written as \xNN for each of its bytes, so that the message stays on its
// one line and the terminal does not act on it. Everything else is kept as
// it is.
std::string escaped_for_message(std::string_view text);

}  // namespace velor
