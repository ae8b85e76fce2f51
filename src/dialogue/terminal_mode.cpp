#include "dialogue/terminal_mode.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>

namespace velor {
namespace {

// A signal handler can reach the settings to restore only through static
// storage: this is the one piece of program-wide state, written once before
// any handler is installed and only read afterwards.
struct termios original_settings;
volatile std::sig_atomic_t settings_saved = 0;
int guarded_fd = -1;

constexpr int guarded_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Only async-signal-safe calls here: tcsetattr and raise. SA_RESETHAND has
// already put back the default action and SA_NODEFER lets the raised signal
// act at once, so the program ends as the signal meant it to.
extern "C" void restore_and_reraise(int signal_number) {
    if (settings_saved) tcsetattr(guarded_fd, TCSANOW, &original_settings);
    raise(signal_number);
}

}  // namespace

bool guard_terminal(int fd) {
    if (!isatty(fd)) return false;
    if (tcgetattr(fd, &original_settings) != 0) return false;
    guarded_fd = fd;
    settings_saved = 1;
    struct sigaction action {};
    action.sa_handler = restore_and_reraise;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (const int s : guarded_signals) sigaction(s, &action, nullptr);
    return true;
}

void restore_terminal() {
    if (settings_saved) tcsetattr(guarded_fd, TCSANOW, &original_settings);
}

bool enter_key_mode(int fd) {
    if (!settings_saved || fd != guarded_fd) return false;
    struct termios keys = original_settings;
    keys.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    keys.c_lflag |= ISIG;
    keys.c_cc[VMIN] = 1;
    keys.c_cc[VTIME] = 0;
    // TCSANOW, not TCSAFLUSH: keys typed ahead must stay readable.
    return tcsetattr(fd, TCSANOW, &keys) == 0;
}

void leave_key_mode(int fd) {
    if (settings_saved && fd == guarded_fd) restore_terminal();
}

}  // namespace velor
