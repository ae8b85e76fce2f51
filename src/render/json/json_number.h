#pragma once

namespace velor {

// The room seventeen_digit_text writes in; its longest text is
// "-1.2345678901234567e-308", 24 bytes, the rest is left over.
inline constexpr int seventeen_digit_room = 32;

// "00" to "99": the two digits of n < 100 at digit_pairs + 2 * n.
inline constexpr char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// A finite value's text as printf's "%.17g" writes it in the C locale, at
// first; returns its end.
char* seventeen_digit_text(char* first, double value);

}  // namespace velor
