#pragma once
#include "commands/command_io.h"
#include "commands/options.h"

namespace velor {

// One horoscope of a command read whole: the zone's notice, the SVG file of
// --svg (status 2 when it cannot be written, nothing on out), the output in
// its format, and the page appended to the printer stream with --print
// (status 1 when that fails, told on err). Status 1 as well when the banner
// line or the closing notice has been altered.
CommandOutput cast_horoscope_command(const CommandLine& command);

// The almanac of the command's local date at its place, in text or JSON.
CommandOutput panchangam_command(const CommandLine& command);

// The single horoscope of the options (those of `velor --date ...`): the
// page, the printer stream, JSON, the dasa or SVG as --format says.
CommandOutput run_horoscope(const OptionValues& options);

// The almanac of a day (those of `velor --panchangam ...`, without it).
CommandOutput run_panchangam(const OptionValues& options);

}  // namespace velor
