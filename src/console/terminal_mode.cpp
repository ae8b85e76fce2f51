#include "console/terminal_mode.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace velor {
namespace {

// A signal handler can reach the settings to restore only through static
// storage: this is the one piece of program-wide state, written before any
// handler can run and, but for the key-mode flag, only read afterwards.
struct termios original_settings;
struct termios key_settings;
volatile std::sig_atomic_t settings_saved = 0;
volatile std::sig_atomic_t in_key_mode = 0;
int guarded_fd = -1;

constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Only async-signal-safe calls here: tcsetattr and raise. SA_RESETHAND has
// already put back the default action and SA_NODEFER lets the raised signal
// act at once, so the program ends as the signal meant it to.
extern "C" void restore_and_reraise(int signal_number) {
    if (settings_saved) tcsetattr(guarded_fd, TCSANOW, &original_settings);
    raise(signal_number);
}

void install(int signal_number, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signal_number, &action, nullptr);
}

// Ctrl-Z: the terminal goes back to its own settings while the program is
// stopped (the shell, too, puts back the settings the program started
// with); once it is continued, a field that was being edited gets its key
// mode back. Only async-signal-safe calls: tcsetattr, sigaction, raise.
extern "C" void restore_and_stop(int signal_number) {
    const int saved_errno = errno;
    if (settings_saved) tcsetattr(guarded_fd, TCSANOW, &original_settings);
    install(signal_number, SIG_DFL, 0);
    raise(signal_number);  // stops here, SA_NODEFER letting it act at once
    install(signal_number, restore_and_stop, SA_NODEFER | SA_RESTART);
    if (in_key_mode) tcsetattr(guarded_fd, TCSANOW, &key_settings);
    errno = saved_errno;
}

// A signal the program was started with ignored stays ignored: whoever
// started it meant it to be left alone by that signal.
bool ignored(int signal_number) {
    struct sigaction current {};
    return sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

bool guard_terminal(int fd) {
    if (!isatty(fd)) return false;
    if (tcgetattr(fd, &original_settings) != 0) return false;
    guarded_fd = fd;
    settings_saved = 1;
    for (const int s : ending_signals) {
        if (!ignored(s)) install(s, restore_and_reraise, SA_RESETHAND | SA_NODEFER);
    }
    if (!ignored(SIGTSTP)) install(SIGTSTP, restore_and_stop, SA_NODEFER | SA_RESTART);
    return true;
}

void restore_terminal() {
    in_key_mode = 0;
    if (settings_saved) tcsetattr(guarded_fd, TCSANOW, &original_settings);
}

bool enter_key_mode(int fd) {
    if (!settings_saved || fd != guarded_fd) return false;
    struct termios keys = original_settings;
    keys.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    keys.c_lflag |= ISIG;
    keys.c_cc[VMIN] = 1;
    keys.c_cc[VTIME] = 0;
    key_settings = keys;
    // Flagged first, so that a Ctrl-Z at any moment from here on brings the
    // key mode back when the program is continued.
    in_key_mode = 1;
    // TCSANOW, not TCSAFLUSH: keys typed ahead must stay readable.
    if (tcsetattr(fd, TCSANOW, &keys) == 0) return true;
    in_key_mode = 0;
    return false;
}

void leave_key_mode(int fd) {
    if (settings_saved && fd == guarded_fd) restore_terminal();
}

}  // namespace velor
