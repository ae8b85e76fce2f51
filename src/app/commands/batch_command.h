#pragma once
#include "commands/batch.h"
#include "commands/command_io.h"
#include "commands/options.h"

namespace velor {

// The batch of a command read whole: each line of its file (or standard
// input) cast and written to standard output as it goes, the messages on
// standard error. Returns the exit status: 0, 1 when a line was bad or a
// stream failed, 2 when the file or the SVG directory cannot be used.
int batch_command(const CommandLine& command);

// What a batch's command sets for every line: the fold, the charts' style,
// the zodiac, the sunset and the chart settings (the SVG directory is the
// caller's).
BatchSettings batch_settings(const CommandLine& command);

// A batch (those of `velor --batch FILE ...`), written as it goes.
int stream_batch(const OptionValues& options);

}  // namespace velor
