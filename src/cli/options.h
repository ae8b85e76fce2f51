#pragma once
#include <string>

#include "cli/dasa_request.h"
#include "cli/request.h"

namespace velor {

enum class OutputFormat { page, printer, json, dasa };
enum class CommandAction { cast, batch, help, version };

// What the arguments ask for, every value checked.
struct CommandLine {
    CommandAction action = CommandAction::cast;
    HoroscopeRequest request{};  // cast: complete, the UT entries set
    OutputFormat format = OutputFormat::page;
    bool print = false;
    DasaRequest dasa{};  // wanted with --dasa or --format dasa
    const char* batch_path = nullptr;  // batch: a file, or "-" for standard input
    int jobs = 0;  // batch: lines worked on at once; 0 for one per available processor
};

struct CommandLineParse {
    CommandLine command{};
    // One line, no line feed, naming the option and the accepted form or
    // range; empty when the arguments were accepted.
    std::string error;
};

// Reads the options with getopt_long (long options only; "--opt value" or
// "--opt=value"; a unique abbreviation is taken as getopt_long takes it). The
// first problem found ends the reading: an unknown option, a missing or
// malformed value, a value out of range, an option given twice, an argument
// that is not an option, --batch with a single-horoscope option, --jobs
// without --batch, a missing --date, --time, --longitude or --latitude, a UT
// year outside -6000 to 6000, --dasa-depth, --dasa-year or --dasa-at without
// the dasa, or the dasa with --format printer. --help and --version are taken
// as soon as they are met.
CommandLineParse parse_command_line(int argc, char** argv);

// A value as an error message shows it: in single quotes, control characters
// written as \xNN so that the message stays on its one line.
std::string quoted(std::string_view text);

}  // namespace velor
