#include "console/terminal_mode.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace velor {
namespace {

// A signal handler can reach the settings to restore only through static
// storage: this is the one piece of program-wide state, written before any
// handler can run and, but for the flags, only read afterwards.
struct termios original_settings;
struct termios key_settings;
volatile std::sig_atomic_t settings_saved = 0;
volatile std::sig_atomic_t in_key_mode = 0;
volatile std::sig_atomic_t continued = 0;
int guarded_fd = -1;

// Every signal whose default action ends the program, but SIGKILL, which
// cannot be caught, and SIGPIPE, which the dialogue ignores so that a write
// to a closed pipe fails and the run ends through its own exit. The
// real-time signals, which end it too, are added from SIGRTMIN to SIGRTMAX.
constexpr int ending_signals[] = {
    SIGHUP,  SIGINT,  SIGQUIT,  SIGILL,  SIGTRAP,   SIGABRT, SIGBUS,  SIGFPE,
    SIGUSR1, SIGSEGV, SIGUSR2,  SIGALRM, SIGTERM,   SIGXCPU, SIGXFSZ, SIGVTALRM,
    SIGPROF, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGIO
    SIGIO,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};

// Whether the terminal may be set now: no other process group has it. A
// shell with job control takes the terminal back as soon as it sees the job
// stop (with a wrapper script in between, before this program's own Ctrl-Z
// handler has run) and puts its own settings on it; writing ours then would
// undo the shell's. A terminal that is not the controlling one has no
// foreground group (tcgetpgrp fails) and is always set.
bool in_foreground() {
    const pid_t group = tcgetpgrp(guarded_fd);
    return group == -1 || group == getpgrp();
}

// Every handler runs with SIGTTOU blocked (see install), so the tcsetattr in
// it can never stop the program inside the handler, whatever happens between
// the check and the call. Only async-signal-safe calls: tcgetpgrp, getpgrp,
// tcsetattr.
void set_in_foreground(const struct termios& settings) {
    if (settings_saved && in_foreground()) tcsetattr(guarded_fd, TCSANOW, &settings);
}

void install(int signal_number, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGTTOU);
    action.sa_flags = flags;
    sigaction(signal_number, &action, nullptr);
}

// SA_RESETHAND has already put back the default action and SA_NODEFER lets
// the raised signal act at once, so the program ends as the signal meant it
// to, with the terminal as it was.
extern "C" void restore_and_reraise(int signal_number) {
    set_in_foreground(original_settings);
    raise(signal_number);
}

constexpr int ending_flags = SA_RESETHAND | SA_NODEFER;
// No SA_RESTART for the stop and the continuation: the read a field waits in
// is interrupted once the program goes on, so that the field is redrawn at
// once rather than at the next key.
constexpr int stop_flags = SA_NODEFER;

// Ctrl-Z: the terminal goes back to its own settings while the program is
// stopped, unless the shell has already taken it back. The key mode, when a
// field was being edited, comes back through the SIGCONT handler.
extern "C" void restore_and_stop(int signal_number) {
    const int saved_errno = errno;
    set_in_foreground(original_settings);
    install(signal_number, SIG_DFL, 0);
    raise(signal_number);  // stops here, SA_NODEFER letting it act at once
    install(signal_number, restore_and_stop, stop_flags);
    errno = saved_errno;
}

// Continued, after Ctrl-Z, kill -STOP, or a read from the background: a
// field being edited gets its key mode back, but only in the foreground (a
// job continued with bg stops again at its next read, and its fg continues
// it once more). The field is flagged for redrawing: the shell has written
// over the screen meanwhile.
extern "C" void resume_key_mode(int) {
    const int saved_errno = errno;
    if (in_key_mode && settings_saved && in_foreground()) {
        tcsetattr(guarded_fd, TCSANOW, &key_settings);
        continued = 1;
    }
    errno = saved_errno;
}

// A signal that was not left at its default action when the program started
// keeps what it had: one ignored stays ignored (whoever started the program,
// nohup or a shell's trap '' INT, meant it to be left alone by that signal),
// and one with a handler (a sanitizer's, for a fault) keeps its handler.
bool at_default(int signal_number) {
    struct sigaction current {};
    return sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == SIG_DFL &&
           (current.sa_flags & SA_SIGINFO) == 0;
}

void install_if_default(int signal_number, void (*handler)(int), int flags) {
    if (at_default(signal_number)) install(signal_number, handler, flags);
}

// Sets the terminal from outside a handler: with SIGTTOU blocked, and only
// in the foreground, exactly as the handlers do, so that the program never
// stops for writing its settings and never writes them over the shell's.
void set_now(const struct termios& settings) {
    sigset_t ttou, previous;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigprocmask(SIG_BLOCK, &ttou, &previous);
    set_in_foreground(settings);
    sigprocmask(SIG_SETMASK, &previous, nullptr);
}

}  // namespace

bool guard_terminal(int fd) {
    if (!isatty(fd)) return false;
    if (tcgetattr(fd, &original_settings) != 0) return false;
    guarded_fd = fd;
    settings_saved = 1;
    for (const int s : ending_signals) install_if_default(s, restore_and_reraise, ending_flags);
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) install_if_default(s, restore_and_reraise, ending_flags);
    install_if_default(SIGTSTP, restore_and_stop, stop_flags);
    install_if_default(SIGCONT, resume_key_mode, stop_flags);
    return true;
}

void restore_terminal() {
    in_key_mode = 0;
    if (settings_saved) set_now(original_settings);
}

bool enter_key_mode(int fd) {
    if (!settings_saved || fd != guarded_fd) return false;
    struct termios keys = original_settings;
    keys.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    keys.c_lflag |= ISIG;
    keys.c_cc[VMIN] = 1;
    keys.c_cc[VTIME] = 0;
    key_settings = keys;
    continued = 0;  // a continuation told for an earlier field is no news to this one
    // Flagged first, so that a Ctrl-Z at any moment from here on brings the
    // key mode back when the program is continued.
    in_key_mode = 1;
    // TCSANOW, not TCSAFLUSH: keys typed ahead must stay readable. Started in
    // the background, the program stops here (SIGTTOU) until it is brought to
    // the foreground; the continuation interrupts the call, which is made
    // again.
    int result;
    do {
        result = tcsetattr(fd, TCSANOW, &keys);
    } while (result != 0 && errno == EINTR);
    if (result == 0) return true;
    in_key_mode = 0;
    return false;
}

void leave_key_mode(int fd) {
    if (settings_saved && fd == guarded_fd) restore_terminal();
}

bool take_continuation() {
    if (!continued) return false;
    continued = 0;
    return true;
}

}  // namespace velor
