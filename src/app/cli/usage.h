#pragma once
#include <string>

#include "cli/commands.h"

namespace velor {

// What `velor --help` shows: the synopsis of every form, the commands, every
// option of the option table with its help, and examples; lines of at most
// 80 columns.
std::string usage_text();

// What `velor help NAME` and `velor NAME --help` show: the command's
// synopsis and summary, then the options it takes.
std::string command_usage_text(const CommandSpec& command);

}  // namespace velor
