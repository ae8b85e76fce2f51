/*
 * Keeps the table of the program's command words, looks a word up in it, and writes what a command
 * returns to the standard streams. A row with a run function hands back its output for
 * write_command_output, while one with a stream function is called for its exit status alone. The
 * config row has neither, so the caller must deal with it by name before it reaches for either
 * pointer.
 */
#include "cli/commands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "commands/batch_command.h"
#include "commands/horoscope_command.h"
#include "commands/calendar_command.h"
#include "commands/match_command.h"
#include "commands/options.h"
#include "commands/places_command.h"
#include "serve/serve_command.h"

namespace velor {
namespace {

// A command with its synopsis and its summary; the synopsis's later lines are
// indented under the first by the usage text.
constexpr CommandSpec commands[] = {
    {"horoscope", for_horoscope,
     "--date YYYY-MM-DD --time HH:MM --longitude ANGLE\n"
     "--latitude ANGLE [--zone ZONE] [--name TEXT]\n"
     "[--format FORMAT] [OPTIONS]",
     "one horoscope, as velor --date ... casts it", {}, run_horoscope, nullptr},
    {"panchangam", for_panchangam,
     "--date YYYY-MM-DD --longitude ANGLE --latitude ANGLE\n"
     "[--zone ZONE] [--ayanamsa NAME] [--sunrise DEF]\n"
     "[--format text|json]",
     "the almanac of a day, as velor --panchangam ... writes it", {}, run_panchangam, nullptr},
    {"batch", for_batch, "FILE|- [--svg-dir DIR] [--jobs N] [OPTIONS]",
     "one horoscope per line of a file, as velor --batch ... casts them", "batch", nullptr,
     stream_batch},
    {"calendar", for_calendar,
     "YYYY[-MM] --longitude ANGLE --latitude ANGLE [--zone ZONE]\n"
     "YYYY[-MM] --place NAME\n"
     "[--format text|json|ics] [--festivals major|all]",
     "the days of a year or a month with their festivals", "period", run_calendar, nullptr},
    {"serve", for_serve, "[--host H] [--port P] [--threads N] [--quiet] [--cors ORIGIN]\n"
     "[--max-connections N]",
     "the JSON API and the page over HTTP (see the man page)", {}, nullptr, run_serve},
    {"config", for_config, "[--no-config]",
     "the settings in force (velor.conf) and where each came from", {}, nullptr, nullptr},
    {"match", for_match,
     "--girl-star STAR --boy-star STAR [--format text|json|svg]\n"
     "--girl-date YYYY-MM-DD --girl-time HH:MM [--girl-zone ZONE]\n"
     "--girl-longitude ANGLE --girl-latitude ANGLE (or\n"
     "--girl-place NAME; the same with --boy-) [--ayanamsa NAME]\n"
     "[--format text|json|svg]\n"
     "--table --girl-star STAR [--format text|json]",
     "porutham: a girl's and a boy's stars or births matched", {},
     run_match, nullptr},
    {"places", for_places, "TEXT [--prefix] [--format text|json]",
     "the atlas's places of a name or its start, the most populous first", "text", run_places, nullptr},
};

}  // namespace

// Row order matters to callers: the names are listed in it, and an unknown word is offered the
// first row within two edits.
std::span<const CommandSpec> command_table() { return commands; }

// The match is exact and case-sensitive, so "Batch" finds nothing. The pointer leads into the
// constant table and stays valid for the whole run; null means no such command.
const CommandSpec* find_command(std::string_view name) {
    for (const CommandSpec& command : commands)
        if (command.name == name) return &command;
    return nullptr;
}

int write_command_output(const CommandOutput& output) {
    std::fwrite(output.err.data(), 1, output.err.size(), stderr);
    std::fwrite(output.out.data(), 1, output.out.size(), stdout);
    // Standard output is buffered, so a full disk or a closed pipe may show only at the flush;
    // ferror also catches a write that failed earlier.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return output.status;
    std::fprintf(stderr, "velor: cannot write to standard output: %s\n", std::strerror(errno));
    // A failed write overrides the command's own status, even a 0 or a 2.
    return 1;
}

}  // namespace velor
