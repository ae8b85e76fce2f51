/*
 * Switches two write-related signals from their default action to ignored, leaving other
 * dispositions alone.
 */
#include "cli/write_signals.h"

#include <csignal>
#include <initializer_list>

namespace velor {

void ignore_write_signals() {
    for (const int signal_number : {SIGPIPE, SIGXFSZ}) {
        struct sigaction current {};
        // A null new action only queries; a failed query leaves the signal as it is.
        if (sigaction(signal_number, nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
            (current.sa_flags & SA_SIGINFO) != 0)
            continue;
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(signal_number, &ignore, nullptr);
    }
}

}  // namespace velor
