/*
 * Passes any arguments to the command line; with none, runs the interactive dialogue.
 */
#include "cli/command_line.h"
#include "cli/write_signals.h"
#include "dialogue/main_flow.h"

int main(int argc, char** argv) {
    if (argc > 1) {
        velor::ignore_write_signals();
        return velor::run_command_line(argc, argv);
    }
    return velor::run_program();
}
