#pragma once
#include <span>
#include <string>
#include <string_view>

#include "commands/command_io.h"

namespace velor {

// One command, `velor NAME [options]`: its name, its bit in the option
// table's CommandBit (which options it takes), its synopsis (the usage text's
// lines after "velor NAME", continued lines indented), a one-line summary,
// and what runs it. A command either returns its output whole (run) or
// writes to standard output and standard error as it goes (stream, for the
// batch and the server, whose output has no end known beforehand); the
// other is nullptr.
struct CommandSpec {
    std::string_view name;
    unsigned bit;
    std::string_view synopsis;
    std::string_view summary;
    // The option a plain argument of the command line stands for (the batch's
    // file, the calendar's year), or empty when it takes none.
    std::string_view plain;
    CommandOutput (*run)(const OptionValues& options) = nullptr;
    int (*stream)(const OptionValues& options) = nullptr;
};

// Every command, in the order of the usage text.
std::span<const CommandSpec> command_table();

// The command of that name, or nullptr.
const CommandSpec* find_command(std::string_view name);

// Writes a command's output: err to standard error, then out to standard
// output. Returns its status, or 1 when standard output could not be
// written (told in one line on standard error).
int write_command_output(const CommandOutput& output);

}  // namespace velor
