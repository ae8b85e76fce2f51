#pragma once

namespace velor {

// The room seventeen_digit_text writes in; its longest text is
// "-1.2345678901234567e-308", 24 bytes, the rest is left over.
inline constexpr int seventeen_digit_room = 32;

// A finite value's text as printf's "%.17g" writes it in the C locale, at
// first; returns its end.
char* seventeen_digit_text(char* first, double value);

}  // namespace velor
