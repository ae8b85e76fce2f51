#include "commands/stop_signals.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <mutex>

namespace velor {
namespace {

constexpr int stop_signals[] = {SIGTERM, SIGINT, SIGHUP};

// The process's one deferral: how many pieces of output are running, and the
// stop that has arrived (0 for none). Lock-free atomics, so the handler may
// use them; sequentially consistent, so that a piece that begins and a stop
// that arrives at once always see one another (each writes its own, then
// reads the other's).
std::atomic<int> running{0};
std::atomic<int> stop{0};
static_assert(std::atomic<int>::is_always_lock_free);

// Ends the program by the signal at its default action. From the handler the
// signal is blocked until the handler returns, and acts then.
void end_by(int signal_number) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal_number, &fallback, nullptr);
    raise(signal_number);
}

extern "C" void stop_arrived(int signal_number) {
    int none = 0;
    stop.compare_exchange_strong(none, signal_number);
    if (running.load() == 0) end_by(stop.load());
}

// A piece has ended, or a piece that was not to begin has been taken back:
// the last one running ends the program once a stop has arrived.
void piece_ended() {
    if (running.fetch_sub(1) == 1 && stop.load() != 0) end_by(stop.load());
}

}  // namespace

namespace {

// The deferrals alive (a service may run several requests at once): the
// first installs the handlers, the last puts the actions back.
std::mutex deferrals_lock;
int deferrals = 0;
bool installed[3] = {};

}  // namespace

StopDeferral::StopDeferral() {
    const std::lock_guard lock(deferrals_lock);
    if (deferrals++ > 0) return;
    stop.store(0);
    for (int i = 0; i < 3; ++i) {
        installed[i] = false;
        struct sigaction current {};
        if (sigaction(stop_signals[i], nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
            (current.sa_flags & SA_SIGINFO) != 0)
            continue;
        struct sigaction action {};
        action.sa_handler = stop_arrived;
        sigemptyset(&action.sa_mask);
        for (const int other : stop_signals) sigaddset(&action.sa_mask, other);
        action.sa_flags = SA_RESTART;
        installed[i] = sigaction(stop_signals[i], &action, nullptr) == 0;
    }
}

StopDeferral::~StopDeferral() {
    const std::lock_guard lock(deferrals_lock);
    if (--deferrals > 0) return;
    for (int i = 0; i < 3; ++i) {
        if (!installed[i]) continue;
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        sigaction(stop_signals[i], &fallback, nullptr);
        installed[i] = false;
    }
}

void whole_output_begins() {
    running.fetch_add(1);
    if (stop.load() == 0) return;
    // A stop has arrived: this piece does not begin.
    piece_ended();
    for (;;) pause();  // the piece still running ends the program
}

void whole_output_ends() { piece_ended(); }

}  // namespace velor
