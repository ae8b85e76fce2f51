#include "console/console.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace velor {
namespace {

constexpr int escape = 27;
// The sequence was consumed whole; no key is left over from it.
constexpr int sequence_skipped = -2;
// A terminal sends the bytes of one key press together; an Escape with
// nothing after it for this long is the Escape key pressed on its own.
constexpr int lone_escape_wait_ms = 100;

bool printable(int b) { return b >= 0x20 && b <= 0x7E; }

// Called after an Escape byte. Consumes the rest of the sequence it starts:
// ESC [ parameters final (ECMA-48 control sequence), ESC [ [ x (function
// keys of the Linux console), ESC O x (application-mode keys), or ESC and a
// printable key (Alt with that key). A byte that cannot belong to a
// sequence, such as Enter after a lone Escape, is returned to be handled as a
// key of its own.
int skip_escape_sequence(Console& console) {
    int b = read_byte(console);
    if (b == '[') {
        b = read_byte(console);
        if (b == '[') {
            b = read_byte(console);
            return printable(b) ? sequence_skipped : b;
        }
        while (b >= 0x20 && b <= 0x3F) b = read_byte(console);
        return (b >= 0x40 && b <= 0x7E) ? sequence_skipped : b;
    }
    if (b == 'O') {
        b = read_byte(console);
        return printable(b) ? sequence_skipped : b;
    }
    return printable(b) ? sequence_skipped : b;
}

// Whether another byte is at hand: already in the buffer, or arriving (or
// the end of input) within the wait.
bool more_input_within(Console& console, int milliseconds) {
    if (console.start < console.end || console.ended) return true;
    if (console.output != nullptr) std::fflush(console.output);
    pollfd p{console.input, POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&p, 1, milliseconds);
    } while (ready < 0 && errno == EINTR);
    return ready != 0;
}

// Writes out what the output holds. False, keeping the reason, once a write
// has failed.
bool output_flushed(Console& console) {
    if (console.output_error != 0) return false;
    if (console.output == nullptr) return true;
    if (std::fflush(console.output) == 0 && !std::ferror(console.output)) return true;
    console.output_error = errno != 0 ? errno : EIO;
    return false;
}

// A non-blocking input (left so by whoever started the program) has nothing
// yet: waits until it has, or its writer has gone. False when even the wait
// fails.
bool wait_for_input(Console& console) {
    pollfd p{console.input, POLLIN, 0};
    for (;;) {
        if (::poll(&p, 1, -1) >= 0) return true;
        if (errno != EINTR) return false;
        if (console.on_interrupt) console.on_interrupt();
        if (!output_flushed(console)) return false;
    }
}

}  // namespace

Console make_console(int input, std::FILE* output) {
    Console console;
    console.input = input;
    console.output = output;
    console.terminal = ::isatty(input) == 1;
    return console;
}

namespace {

// Refills the empty buffer; false when input has ended, or the output has
// failed.
bool refill(Console& console) {
    if (console.ended) return false;
    ssize_t count;
    for (;;) {
        if (!output_flushed(console)) {
            console.ended = true;
            return false;
        }
        count = ::read(console.input, console.buffer.data(), console.buffer.size());
        if (count >= 0) break;
        if (errno == EINTR) {
            if (console.on_interrupt) console.on_interrupt();
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!wait_for_input(console)) break;
        } else {
            break;
        }
    }
    if (count <= 0) {
        if (count < 0) console.input_error = errno != 0 ? errno : EIO;
        console.ended = true;
        return false;
    }
    console.start = 0;
    console.end = static_cast<int>(count);
    return true;
}

}  // namespace

int read_byte(Console& console) {
    // Output may fail between flushes too, when its buffer fills.
    if (console.output != nullptr && console.output_error == 0 && std::ferror(console.output)) {
        console.output_error = errno != 0 ? errno : EIO;
    }
    if (console.output_error != 0) return end_of_input;
    if (console.start == console.end && !refill(console)) return end_of_input;
    const int b = console.buffer[console.start++];
    if (b != '\r') return b;
    // A terminal sends its Enter alone: waiting there for a line feed would
    // hold the key back. A script's line feed is at hand, or its input ends.
    if (console.start == console.end && (console.terminal || !refill(console))) return b;
    if (console.buffer[console.start] != '\n') return b;
    ++console.start;
    return '\n';
}

void discard_rest_of_line(Console& console) {
    if (!console.rest_of_line_unread) return;
    console.rest_of_line_unread = false;
    for (;;) {
        const int b = read_byte(console);
        if (b == end_of_input || b == '\n') return;
    }
}

std::optional<char> read_answer(Console& console) {
    discard_rest_of_line(console);
    const int b = read_byte(console);
    if (b == end_of_input) return std::nullopt;
    console.rest_of_line_unread = (b != '\n');
    return static_cast<char>(b);
}

int read_key(Console& console) {
    int b = read_byte(console);
    while (b == escape) {
        // The Escape key alone is skipped like the extended keys, and the key
        // pressed after it is a key of its own, not Alt with that key.
        if (!more_input_within(console, lone_escape_wait_ms)) {
            b = read_byte(console);
            continue;
        }
        b = skip_escape_sequence(console);
        if (b == sequence_skipped) b = read_byte(console);
    }
    return b;
}

}  // namespace velor
