#pragma once

namespace velor {

// The whole run of the program on standard input and output: title,
// dialogue, confirmation, computation and the report loop, until the user
// quits or input ends. Returns the exit status: 0 after the closing notice,
// 1 when the banner line or the notice has been altered.
int run_program();

}  // namespace velor
