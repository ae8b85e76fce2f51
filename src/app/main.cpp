#include <cstdio>
#include <span>
#include <string_view>

#include "cli/arguments.h"
#include "cli/command_line.h"
#include "cli/option_table.h"
#include "dialogue/main_flow.h"
#include "serve/serve_command.h"

namespace {

// `velor serve [options]`: the options split as the command line's are.
int serve(int argc, char** argv) {
    const velor::ArgumentSplit split =
        velor::split_arguments(std::span<char* const>(argv + 2, static_cast<std::size_t>(argc - 2)),
                               velor::for_serve);
    if (!split.error.empty()) {
        std::fprintf(stderr, "%s\n", split.error.c_str());
        return 2;
    }
    if (split.asked == "help") return std::fputs(velor::serve_usage, stdout) < 0 || std::fflush(stdout) != 0;
    if (split.asked == "version") return std::printf("%s\n", velor::program_version()) < 0;
    return velor::run_serve(split.options);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "serve") return serve(argc, argv);
    if (argc > 1) return velor::run_command_line(argc, argv);
    return velor::run_program();
}
