#pragma once
#include <string>

#include "commands/command_io.h"
#include "serve/http_server.h"

namespace velor {

struct ServeOptions {
    ServerSettings settings{};
    // The first problem, one line "velor: ..." without a line feed; empty
    // when every option was accepted.
    std::string error;
};

// Reads the options of `velor serve`: --host H, --port P (0 to 65535),
// --threads N (1 to 1024, default one per processor the program may use),
// --quiet, --cors ORIGIN ("*" or scheme://host[:port]) and
// --max-connections N (1 to 100000, default 512), each at most once.
ServeOptions read_serve_options(const OptionValues& options);

// `velor serve [options]`: serves the page and the JSON API until SIGTERM
// or SIGINT. Returns the exit status: 0 after a signal, 1 when it cannot
// listen, 2 for a bad option (told in one line on standard error).
int run_serve(const OptionValues& options);

// The usage text of `velor serve`.
extern const char* const serve_usage;

}  // namespace velor
