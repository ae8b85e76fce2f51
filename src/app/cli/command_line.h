#pragma once

namespace velor {

// The program run with arguments: one horoscope (--date, --time, --zone,
// --longitude, --latitude, --name, --format, --print), a batch (--batch),
// --help or --version. Returns the exit status: 0 done; 1 a batch line was
// bad, the page could not be printed, an output or input stream failed, or
// the banner line or the notice has been altered; 2 bad arguments, told in
// one line on standard error with nothing on standard output.
int run_command_line(int argc, char** argv);

}  // namespace velor
