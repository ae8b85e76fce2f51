#pragma once

namespace velor {

// SIGPIPE and SIGXFSZ ignored for the rest of the run, so that a write to a
// pipe whose reader has gone, or past the file-size limit, fails (EPIPE,
// EFBIG) and is reported, the program ending with its own status (1), rather
// than ending the program where it stands (with a torn line, a temporary file
// left). A signal already ignored stays so; one with a handler keeps it.
void ignore_write_signals();

}  // namespace velor
