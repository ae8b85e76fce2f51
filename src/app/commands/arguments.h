#pragma once
#include <span>
#include <string>
#include <string_view>

#include "commands/command_io.h"
#include "commands/option_table.h"

namespace velor {

// The arguments split into options, as far as they could be read.
struct ArgumentSplit {
    // The options read, in the order given, their names spelt out in full.
    OptionValues options;
    // The problem that ended the reading, as one line "velor: ..." without a
    // line feed; empty when every argument was read. The options before it
    // are in options, so that a caller checking them in order finds a
    // problem with an earlier value first.
    std::string error;
    // --help (or -h) or --version, the first of them given; after it the
    // options are stepped over unread, but an argument that is no option is
    // still an error.
    std::string_view asked;
};

// Splits the arguments into the options of the commands in the mask
// (option_table's CommandBit): "--name value", "--name=value", a flag
// "--name", "-h" for --help, and a name cut short where it is the start of
// one option's name only ("--lon"; where several share the start and only
// one of them is marked abbreviation_kept, that one). "--" ends the options.
// The problems, each ending the reading where it is met: an unknown option
// (with the closest name when one is within two edits), an ambiguous
// abbreviation (naming the options it could be), a missing value, a value
// given to a flag, an option given twice, an argument that is no option.
ArgumentSplit split_arguments(std::span<char* const> arguments, unsigned commands);

// The option a name written after "--" (without any "=value") stands for
// among the commands', as split_arguments reads it; nullptr when it is
// unknown or ambiguous.
const OptionSpec* resolve_option(std::string_view written, unsigned commands);

// The number of single-character edits (insertions, deletions,
// substitutions) that turn one text into the other, counted up to limit + 1.
int edit_distance(std::string_view a, std::string_view b, int limit);

// Where options come from something other than the command line (the web
// service's query, the Python module's keywords): the first one that is no
// option of the commands in the mask, or is given twice, as the command line
// would tell it; empty when all are.
std::string option_names_problem(const OptionValues& options, unsigned commands);

}  // namespace velor
