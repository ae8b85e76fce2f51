#pragma once
#include <string_view>

#include "commands/command_io.h"

namespace velor {

// The commands the web service's endpoints run: each is given the options
// (the query's keys and values, already checked to be options of that
// command) and returns what the command line would write for them, the same
// bytes on out, the same message on err and the same status.

// The single horoscope, as `velor --date ...` casts it (--format included).
CommandOutput api_horoscope(const OptionValues& options);

// The almanac of a day, as `velor --panchangam ...` writes it.
CommandOutput api_panchangam(const OptionValues& options);

// A year's or a month's calendar, as `velor calendar` writes it.
CommandOutput api_calendar(const OptionValues& options);

// A batch of the lines in `lines`, as `velor --batch - [options]` writes it
// for those lines on its standard input, worked on in this thread.
// `velor match`.
CommandOutput api_match(const OptionValues& options);

// The places of a name, as `velor places TEXT` lists them.
CommandOutput api_places(const OptionValues& options);

CommandOutput api_batch(const OptionValues& options, std::string_view lines);

}  // namespace velor
