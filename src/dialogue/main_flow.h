#pragma once
#include "reckoning/ayanamsa_choice.h"

namespace velor {

// The whole run of the program on standard input and output: title,
// dialogue, confirmation, computation and the report loop, until the user
// quits or input ends. Returns the exit status: 0 after the closing notice,
// 1 when the banner line or the notice has been altered. The horoscope is
// cast in the zodiac given, the program's own by default.
int run_program(const AyanamsaChoice& ayanamsa = velor_ayanamsa());

}  // namespace velor
