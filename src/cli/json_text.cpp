#include "cli/json_text.h"

#include <cmath>
#include <cstdint>

namespace velor {
namespace {

// Whether any of the eight bytes in a word is one JSON escapes: below 0x20,
// the quotation mark, the reverse solidus or 0x7F. A borrow may mark a
// byte above a rightly marked one, never a word without one.
constexpr std::uint64_t ones = 0x0101010101010101;
constexpr std::uint64_t highs = 0x8080808080808080;
constexpr bool any_zero_byte(std::uint64_t w) { return ((w - ones) & ~w & highs) != 0; }
constexpr bool any_escaped_byte(std::uint64_t w) {
    return (((w - 0x20 * ones) & ~w & highs) != 0) || any_zero_byte(w ^ ('"' * ones)) ||
           any_zero_byte(w ^ ('\\' * ones)) || any_zero_byte(w ^ (0x7F * ones));
}

std::uint64_t word_at(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// The text copied to `at` if no byte of it needs an escape; false (and
// whatever was copied left over) if one does. Eight bytes at a time, the
// last eight overlapping the ones before.
bool copied_plain(char* at, std::string_view text) {
    const char* p = text.data();
    const std::size_t n = text.size();
    if (n < 8) {
        bool all = true;
        for (std::size_t i = 0; i < n; ++i) {
            at[i] = p[i];
            all = all & json_plain_byte(p[i]);
        }
        return all;
    }
    for (std::size_t i = 0; i + 8 < n; i += 8) {
        const std::uint64_t w = word_at(p + i);
        if (any_escaped_byte(w)) return false;
        std::memcpy(at + i, &w, sizeof w);
    }
    const std::uint64_t w = word_at(p + n - 8);
    if (any_escaped_byte(w)) return false;
    std::memcpy(at + n - 8, &w, sizeof w);
    return true;
}

// The text in quotation marks at `at`, escaped where it must be; returns its
// end. Up to six bytes for each of the text's.
char* string_at(char* at, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    *at++ = '"';
    if (copied_plain(at, text)) {
        at += text.size();
    } else {
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (json_plain_byte(c)) {
                *at++ = c;
            } else if (c == '"' || c == '\\') {
                *at++ = '\\';
                *at++ = c;
            } else {
                const char escape[] = {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xF]};
                std::memcpy(at, escape, sizeof escape);
                at += sizeof escape;
            }
        }
    }
    *at++ = '"';
    return at;
}

// The number's text at `at`: "%.17g", or null; returns its end.
char* number_at(char* at, double value) {
    if (!std::isfinite(value)) {
        std::memcpy(at, "null", 4);
        return at + 4;
    }
    return seventeen_digit_text(at, value);
}

// A string of up to this many bytes is written in the buffer, escapes and
// all; a longer one goes to the text straight.
constexpr std::size_t buffered_string = (JsonOut::largest_room - 2) / 6;

}  // namespace

void append_json_string(std::string& out, std::string_view text) {
    // In pieces the stack holds, escapes and all, each without its own
    // quotation marks.
    out.push_back('"');
    do {
        const std::string_view part = text.substr(0, buffered_string);
        text.remove_prefix(part.size());
        char piece[JsonOut::largest_room];
        out.append(piece + 1, string_at(piece, part) - 1);
    } while (!text.empty());
    out.push_back('"');
}

void append_json_number(std::string& out, double value) {
    char piece[seventeen_digit_room];
    out.append(piece, number_at(piece, value));
}

void JsonOut::append(std::string_view text) {
    if (text.size() > largest_room) {
        flush();
        text_.append(text);
        return;
    }
    char* at = room(text.size());
    std::memcpy(at, text.data(), text.size());
    written(at + text.size());
}

void JsonOut::string(std::string_view text) {
    if (text.size() > buffered_string) {
        flush();
        append_json_string(text_, text);
        return;
    }
    written(string_at(room(2 + 6 * text.size()), text));
}

void JsonOut::number(double value) { written(number_at(room(seventeen_digit_room), value)); }

void JsonOut::flush() {
    text_.append(buffer_.data(), end_);
    end_ = buffer_.data();
}

}  // namespace velor
