#pragma once
#include "cli/options.h"

namespace velor {

// The batch of a command read whole: each line of its file (or standard
// input) cast and written to standard output as it goes, the messages on
// standard error. Returns the exit status: 0, 1 when a line was bad or a
// stream failed, 2 when the file or the SVG directory cannot be used.
int batch_command(const CommandLine& command);

}  // namespace velor
