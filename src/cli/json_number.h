#pragma once

namespace velor {

// The longest text seventeen_digit_text writes: "-1.2345678901234567e-308".
inline constexpr int seventeen_digit_room = 24;

// A finite value's text as printf's "%.17g" writes it in the C locale, at
// first; returns its end.
char* seventeen_digit_text(char* first, double value);

}  // namespace velor
