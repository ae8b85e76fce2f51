/*
 * Starts the program with its default zodiac and returns its exit status.
 */
#include "dialogue/main_flow.h"

int main() { return velor::run_program(); }
