#include "console/line_editor.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

#include "console/terminal_mode.h"

namespace velor {
namespace {

constexpr int backspace = 8;
constexpr int delete_key = 127;  // what most terminals send for Backspace
constexpr int ctrl_d = 4;        // end of transmission, the terminal's end of input

// The terminal is back in its own settings whichever way the editor returns.
struct KeyModeScope {
    int fd;
    explicit KeyModeScope(int fd_) : fd(fd_) { enter_key_mode(fd); }
    ~KeyModeScope() { leave_key_mode(fd); }
    KeyModeScope(const KeyModeScope&) = delete;
    KeyModeScope& operator=(const KeyModeScope&) = delete;
};

// While the field is edited, a continuation after a stop redraws it.
struct RedrawScope {
    Console& console;
    RedrawScope(Console& c, std::function<void()> redraw) : console(c) {
        console.on_interrupt = std::move(redraw);
    }
    ~RedrawScope() { console.on_interrupt = nullptr; }
    RedrawScope(const RedrawScope&) = delete;
    RedrawScope& operator=(const RedrawScope&) = delete;
};

bool echoed(int key) { return key >= 32 && key <= 126; }

}  // namespace

bool edit_line(Console& console, int width, std::span<char> text, std::string_view default_text,
               std::string_view prompt) {
    if (text.empty()) return true;
    const std::size_t limit = std::min(static_cast<std::size_t>(std::max(width, 0)), text.size() - 1);

    std::size_t held = std::min(default_text.size(), limit);
    std::memmove(text.data(), default_text.data(), held);  // the default may be the text itself
    std::fwrite(text.data(), 1, held, console.output);

    // The rest of an answer's line is read in the terminal's line mode, before
    // the switch to single keys.
    discard_rest_of_line(console);
    const KeyModeScope key_mode(console.input);
    // From the start of the row: the prompt's last line and the keys held, as
    // they were echoed. Where the shell has written nothing since, this
    // writes the same row over itself.
    const std::string_view prompt_row = prompt.substr(prompt.rfind('\n') + 1);
    const RedrawScope redraw(console, [&console, &text, &held, prompt_row] {
        if (!take_continuation()) return;
        std::fputc('\r', console.output);
        std::fwrite(prompt_row.data(), 1, prompt_row.size(), console.output);
        for (std::size_t i = 0; i < held; ++i)
            if (echoed(static_cast<unsigned char>(text[i]))) std::fputc(text[i], console.output);
    });

    for (;;) {
        const int key = read_key(console);
        // On a terminal in key mode Ctrl-D arrives as a byte; it ends input
        // there as it does at the start of a line in line mode.
        if (key == end_of_input || (key == ctrl_d && console.terminal)) {
            if (key == ctrl_d) console.ended = true;
            text[held] = '\0';
            return false;
        }
        if (key == backspace || key == delete_key) {
            if (held > 0) {
                std::fputs("\b \b", console.output);
                --held;
            }
        } else if (held < limit) {
            if (echoed(key)) std::fputc(key, console.output);
            text[held++] = static_cast<char>(key);
        }
        if (key == '\n' || key == '\r') break;
    }
    if (held > 0 && (text[held - 1] == '\n' || text[held - 1] == '\r')) --held;
    text[held] = '\0';
    return true;
}

}  // namespace velor
