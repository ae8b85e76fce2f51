#include "json/json_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "base/utf8.h"
#include "json/json_number.h"

namespace velor {
namespace {

// Whether any of the eight bytes in a word is one the plain copy cannot
// take: below 0x20, the quotation mark, the reverse solidus, 0x7F, or a byte
// from 0x80 up (UTF-8, whose sequences escaped_at checks). Each test adds to
// the byte's low seven bits only, so no carry crosses into the next byte: the
// high bit of a sum is clear just for a byte that fails.
constexpr std::uint64_t ones = 0x0101010101010101;
constexpr std::uint64_t highs = 0x8080808080808080;
constexpr bool any_escaped_byte(std::uint64_t w) {
    const std::uint64_t low = w & ~highs;
    const std::uint64_t passes = (low + 0x60 * ones) & ((low ^ ('"' * ones)) + 0x7F * ones) &
                                 ((low ^ ('\\' * ones)) + 0x7F * ones) &
                                 ((low ^ (0x7F * ones)) + 0x7F * ones);
    return ((~passes | w) & highs) != 0;
}

std::uint64_t word_at(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// The text copied to `at` if no byte of it needs an escape; false (and
// whatever was copied left over) if one does. In words of eight bytes, the
// last overlapping the one before; a shorter text in two overlapping words
// of four, or as its first, middle and last bytes, the rest of the word
// filled with a plain byte.
[[gnu::always_inline]] inline bool copied_plain(char* at, std::string_view text) {
    const char* p = text.data();
    const std::size_t n = text.size();
    if (n >= 8) {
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
    if (n >= 4) {
        std::uint32_t head, tail;
        std::memcpy(&head, p, 4);
        std::memcpy(&tail, p + n - 4, 4);
        if (any_escaped_byte(head | std::uint64_t{tail} << 32)) return false;
        std::memcpy(at, &head, 4);
        std::memcpy(at + n - 4, &tail, 4);
        return true;
    }
    if (n == 0) return true;
    const auto byte = [](char c) { return std::uint64_t{static_cast<unsigned char>(c)}; };
    const std::uint64_t w = byte(p[0]) | byte(p[n / 2]) << 8 | byte(p[n - 1]) << 16 |
                            ('a' * ones & ~std::uint64_t{0xFFFFFF});
    if (any_escaped_byte(w)) return false;
    at[0] = p[0];
    at[n / 2] = p[n / 2];
    at[n - 1] = p[n - 1];
    return true;
}

// The text at `at` with its escapes; returns its end. Up to six bytes for
// each of the text's. A well-formed UTF-8 sequence stands as it is; a byte
// that none holds is written as the four characters \xNN (a reverse solidus
// escaped, then x and the byte's code), as the messages show it, so the
// string stays valid UTF-8.
[[gnu::noinline]] char* escaped_at(char* at, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            std::uint32_t code = 0;
            const std::size_t length = utf8_sequence(text, i, code);
            if (length == 0) {
                const char escape[] = {'\\', '\\', 'x', hex[byte >> 4], hex[byte & 0xF]};
                std::memcpy(at, escape, sizeof escape);
                at += sizeof escape;
            } else {
                std::memcpy(at, text.data() + i, length);
                at += length;
                i += length - 1;
            }
        } else if (json_plain_byte(c)) {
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
    return at;
}

// The text in quotation marks at `at`, escaped where it must be; returns its
// end.
[[gnu::always_inline]] inline char* string_at(char* at, std::string_view text) {
    *at++ = '"';
    at = copied_plain(at, text) ? at + text.size() : escaped_at(at, text);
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
        // A piece ends before a continuation byte only when the sequence
        // it continues is longer than a well-formed one can be: a sequence
        // is never cut in two.
        std::size_t size = std::min(text.size(), buffered_string);
        for (int back = 0; back < 3 && size < text.size() && size > 1 &&
                           (static_cast<unsigned char>(text[size]) & 0xC0u) == 0x80u;
             ++back)
            --size;
        const std::string_view part = text.substr(0, size);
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

char* json_integer_at(char* at, long value) {
    // Most of the integers are below 100: those from the table of pairs.
    const auto u = static_cast<unsigned long>(value);
    if (u < 10) {
        *at = static_cast<char>('0' + u);
        return at + 1;
    }
    if (u < 100) {
        std::memcpy(at, digit_pairs + 2 * u, 2);
        return at + 2;
    }
    return std::to_chars(at, at + 20, value).ptr;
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
    text_.append(buffer_.data(), static_cast<std::size_t>(end_ - buffer_.data()));
    end_ = buffer_.data();
}

}  // namespace velor
