#include "cli/commands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/batch_command.h"
#include "cli/calendar_command.h"
#include "cli/options.h"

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
     "[--format text|json|ics] [--festivals major|all]",
     "the days of a year or a month with their festivals", "period", run_calendar, nullptr},
    {"config", for_config, "[--no-config]",
     "the settings in force (velor.conf) and where each came from", {}, nullptr, nullptr},
};

}  // namespace

std::span<const CommandSpec> command_table() { return commands; }

const CommandSpec* find_command(std::string_view name) {
    for (const CommandSpec& command : commands)
        if (command.name == name) return &command;
    return nullptr;
}

int stream_batch(const OptionValues& options) {
    const CommandLineParse parse = read_options(options, {}, {}, for_batch);
    if (!parse.error.empty()) {
        std::fprintf(stderr, "%s\n", parse.error.c_str());
        return 2;
    }
    if (parse.command.action != CommandAction::batch) {
        std::fputs("velor: batch needs --batch FILE, or - for standard input\n", stderr);
        return 2;
    }
    return batch_command(parse.command);
}

int write_command_output(const CommandOutput& output) {
    std::fwrite(output.err.data(), 1, output.err.size(), stderr);
    std::fwrite(output.out.data(), 1, output.out.size(), stdout);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return output.status;
    std::fprintf(stderr, "velor: cannot write to standard output: %s\n", std::strerror(errno));
    return 1;
}

}  // namespace velor
