#pragma once
#include <string>
#include <string_view>

namespace velor {

// A text from outside (a value typed, a path from the environment) as a
// message on standard error shows it: every control character, C0 (below
// 0x20), DEL and C1 (U+0080 to U+009F in UTF-8), and every byte from 0x80 up
// that no well-formed UTF-8 sequence holds (a stray continuation byte, an
// overlong form, a surrogate, a sequence cut short), is written as \xNN for
// each of its bytes, so that the message stays on its one line, the terminal
// does not act on it, and the message is valid UTF-8. Every well-formed
// sequence of a character that is no control is kept as it is.
std::string escaped_for_message(std::string_view text);

}  // namespace velor
