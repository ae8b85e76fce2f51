#pragma once

namespace velor {

// While a StopDeferral lives, SIGTERM, SIGINT and SIGHUP (each that was at
// its default action when it was made) end the program only between pieces
// of output: one that arrives while a WholeOutput lives anywhere in the
// process takes effect as the last of them ends, one that arrives outside
// them at once. Either way the program ends by the signal itself (its status
// tells which), with every line written whole and no temporary file left.
// The actions come back when the last StopDeferral alive ends (several may
// live at once, in the requests a service answers). A signal handler can
// reach only static storage: the deferral is the process's.
class StopDeferral {
public:
    StopDeferral();
    ~StopDeferral();
    StopDeferral(const StopDeferral&) = delete;
    StopDeferral& operator=(const StopDeferral&) = delete;
};

// The beginning and the end of a piece of output, for a piece whose scope is
// not a block (an OutputFile's): each begins() is matched by one ends().
void whole_output_begins();
void whole_output_ends();

// A piece of output a stop waits for: a line written with its message, a
// file from its temporary file to its rename. One that begins after a stop
// has arrived does not begin: its thread ends the program, or waits for the
// last piece still running to end it. Without a StopDeferral it does nothing.
class WholeOutput {
public:
    WholeOutput() { whole_output_begins(); }
    ~WholeOutput() { whole_output_ends(); }
    WholeOutput(const WholeOutput&) = delete;
    WholeOutput& operator=(const WholeOutput&) = delete;
};

}  // namespace velor
