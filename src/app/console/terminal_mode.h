#pragma once

namespace velor {

// When fd is a terminal: keeps its present settings as the ones to restore,
// and makes every signal whose default action ends the program (SIGINT,
// SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, the faults, the real-time
// signals and the rest; not SIGKILL, which cannot be caught) restore them
// before the signal takes its default action. SIGTSTP (Ctrl-Z) restores them
// too before the program stops; when it is continued in the foreground in the
// middle of a field (after Ctrl-Z, kill -STOP or a stop for reading in the
// background) the key mode is set again and take_continuation() tells so.
// The settings are only ever written while no other process group has the
// terminal, and with SIGTTOU blocked, so that neither a handler nor the exit
// can stop the program or write over a shell's settings. A signal that was
// not at its default action when the program started keeps what it had.
// Returns whether fd is a terminal.
bool guard_terminal(int fd);

// Puts the guarded terminal back as guard_terminal found it. Safe to call at
// any time, also when nothing is guarded.
void restore_terminal();

// Switches the guarded terminal to reading single keys: no canonical line
// editing, no echo, signals from Ctrl-C and the like still raised. Returns
// false, changing nothing, when fd is not the guarded terminal.
bool enter_key_mode(int fd);

// Back to the settings the terminal had when it was guarded.
void leave_key_mode(int fd);

// Whether the program was continued in the foreground with its key mode set
// again since the last call; the flag is cleared. The continuation also
// interrupts the read a field waits in (EINTR), so the line editor asks then
// and redraws its field, over which the shell has written meanwhile.
bool take_continuation();

}  // namespace velor
