#pragma once

namespace velor {

// When fd is a terminal: keeps its present settings as the ones to restore,
// and makes SIGINT, SIGTERM, SIGHUP and SIGQUIT restore them before the
// signal takes its default action. SIGTSTP (Ctrl-Z) restores them too before
// the program stops, and when it is continued in the middle of a field the
// key mode is set again. A signal that was ignored when the program started
// is left ignored. Returns whether fd is a terminal.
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

}  // namespace velor
