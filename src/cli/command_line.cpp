/*
 * Runs the program for one set of arguments: it parses them, does the one action they ask for and
 * returns the exit status. Results go to standard output, messages to standard error. Here status
 * 2 means that the arguments or the batch file could not be used, and 1 that the work or its
 * output failed. Paths that write results here end with flushed, since buffered text can still
 * fail after the calls that produced it.
 */
#include "cli/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/batch.h"
#include "cli/json.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/request.h"
#include "dialogue/main_flow.h"
#include "report/printer.h"
#include "report/run.h"

#ifndef VELOR_VERSION
#error "VELOR_VERSION is set by the build"
#endif

namespace velor {
namespace {

// The forms and ranges named here are enforced by the parsers of the entries and have to be
// changed together with them.
constexpr const char* usage_text =
    "Usage: velor\n"
    "       velor --date YYYY-MM-DD --time HH:MM [--zone +HH:MM] --longitude ANGLE\n"
    "             --latitude ANGLE [--name TEXT] [--format page|printer|json] [--print]\n"
    "       velor --batch FILE|-\n"
    "       velor --help | --version\n"
    "\n"
    "Without arguments velor asks for the entries in a dialogue. With them it casts\n"
    "one horoscope, or one per line of a batch, and writes it to standard output.\n"
    "\n"
    "  --date YYYY-MM-DD  local date, Gregorian, year -6000 to 6000 in four digits,\n"
    "                     a leading - before the era (-0044-03-15 is 44 BC, 0000 is\n"
    "                     1 BC), month 01-12, day 01-32\n"
    "  --time HH:MM       local time, hour 00-23, minute 00-59 (second 30)\n"
    "  --zone +HH:MM      offset of the local time from UT, -12:00 to +14:00;\n"
    "                     default +00:00 (the time is UT)\n"
    "  --longitude ANGLE  east positive, -180 to 180 degrees\n"
    "  --latitude ANGLE   north positive, -90 to 90 degrees\n"
    "                     ANGLE is D:M (80:16; -10:30 is -10.5 degrees) or decimal\n"
    "                     degrees (80.27)\n"
    "  --name TEXT        name of the person or subject, at most 58 bytes of UTF-8\n"
    "  --format FORMAT    page (default: the 60 rows as text lines), printer (the\n"
    "                     4799 bytes the printer gets) or json (one object)\n"
    "  --print            also append the page to the printer stream (the file in\n"
    "                     VELOR_PRINTER, or velor.prn)\n"
    "  --batch FILE       one horoscope per line date,time,zone,longitude,latitude,name\n"
    "                     of FILE (- for standard input), as JSON Lines\n"
    "  --help             show this help\n"
    "  --version          show the program name and version\n"
    "\n"
    "Example:\n"
    "  velor --date 1991-09-01 --time 17:30 --zone +05:30 --longitude 80:16 \\\n"
    "        --latitude 13:05 --name Ravi\n";

// Whatever reached standard output so far reached it whole.
bool flushed(std::FILE* out) {
    // Both tests are needed: an earlier write may have failed and set the error flag although
    // nothing is left for fflush to write.
    if (std::fflush(out) == 0 && !std::ferror(out)) return true;
    std::fprintf(stderr, "velor: cannot write to standard output: %s\n", std::strerror(errno));
    return false;
}

int cast_one(const CommandLine& command) {
    if (const std::string notice = zone_notice(command.request); !notice.empty())
        std::fprintf(stderr, "velor: %s\n", notice.c_str());
    Run run;
    // Runs before any result is written, so standard output gets no partial page when it fails.
    if (!cast_request(command.request, run)) {
        std::fputs("velor: the banner line or the closing notice has been altered\n", stderr);
        return 1;
    }
    switch (command.format) {
        case OutputFormat::page: write_page_lines(stdout, run.page); break;
        case OutputFormat::printer: write_printer_page(stdout, run.page); break;
        case OutputFormat::json:
            write_horoscope_json(stdout, command.request, run.horoscope);
            std::fputc('\n', stdout);
            break;
    }
    // Standard output is settled before the printer stream is touched. A failed write does not
    // keep the page from being printed, but either failure gives status 1.
    int status = flushed(stdout) ? 0 : 1;
    if (command.print && print_page(run.page, stderr) != 0) status = 1;
    return status;
}

int batch(const CommandLine& command) {
    const bool standard_input = std::strcmp(command.batch_path, "-") == 0;
    // Just the bare dash stands for standard input; a file of that name can still be given as ./-.
    std::FILE* in = standard_input ? stdin : std::fopen(command.batch_path, "r");
    if (in == nullptr) {
        std::fprintf(stderr, "velor: --batch %s: cannot open it: %s\n",
                     quoted(command.batch_path).c_str(), std::strerror(errno));
        // The same status as for bad arguments, as no line has been read yet.
        return 2;
    }
    BatchSettings settings;
    settings.fold = command.fold;
    int status = run_batch(in, stdout, stderr, settings);
    // Standard input was not opened here and is left open.
    if (!standard_input) std::fclose(in);
    // run_batch returns 1 without a message when output fails; the message comes from flushed. The
    // call is made whatever the status, as good lines may still be in the buffer.
    if (!flushed(stdout)) status = 1;
    return status;
}

}  // namespace

// VELOR_VERSION must be a string literal, since the compiler joins the two pieces into one.
const char* program_version() { return "velor " VELOR_VERSION; }

int run_command_line(int argc, char** argv) {
    const CommandLineParse parse = parse_command_line(argc, argv);
    // An error wins over whatever action was parsed, so a faulty command line prints its message
    // and does nothing else.
    if (!parse.error.empty()) {
        std::fprintf(stderr, "%s\n", parse.error.c_str());
        return 2;
    }
    switch (parse.command.action) {
        case CommandAction::help:
            std::fputs(usage_text, stdout);
            return flushed(stdout) ? 0 : 1;
        case CommandAction::version:
            std::printf("%s\n", program_version());
            return flushed(stdout) ? 0 : 1;
        case CommandAction::batch: return batch(parse.command);
        case CommandAction::dialogue: return run_program(parse.command.request.zone);
        // Leaves the switch for the cast below; each other action returns from its own case.
        case CommandAction::cast: break;
    }
    return cast_one(parse.command);
}

}  // namespace velor
