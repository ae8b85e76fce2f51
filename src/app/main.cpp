#include "cli/command_line.h"
#include "dialogue/main_flow.h"

int main(int argc, char** argv) {
    if (argc > 1) return velor::run_command_line(argc, argv);
    return velor::run_program();
}
