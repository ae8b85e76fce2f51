/*
 * Copies text for a message, rewriting control characters as \xNN, one escape for each byte. The
 * scan moves a whole well-formed UTF-8 sequence at a time, so letters beyond ASCII stay intact,
 * and falls back to single bytes where no sequence starts.
 */
#include "report/message_text.h"

#include <cstdint>
#include <cstdio>

namespace velor {
namespace {

// The length of the well-formed UTF-8 sequence of two or more bytes that
// starts at text[at], with the code point it encodes; 0 when there is none
// (stray continuation byte, overlong form, surrogate, beyond U+10FFFF, cut
// short).
std::size_t multibyte_sequence(std::string_view text, std::size_t at, std::uint32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length;
    std::uint32_t lowest;
    // C0 and C1 are left out because they could only begin overlong forms; above F4 the code would
    // pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        lowest = 0x10000;
    } else {
        return 0;
    }
    // Has to come before the loop, which reads the following bytes without a bounds check.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0u) != 0x80u) return 0;
        code = (code << 6) | (byte(at + i) & 0x3Fu);
    }
    // The lead byte alone does not rule out overlong forms: E0 80 80 decodes to 0, below the 0x800
    // that three bytes need.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

void append_escaped(std::string& shown, std::string_view bytes) {
    for (const char c : bytes) {
        char code[8];
        // Without the cast a negative char would be sign-extended and print as eight hex digits.
        std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(c));
        shown += code;
    }
}

}  // namespace

std::string escaped_for_message(std::string_view text) {
    std::string shown;
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        std::size_t length = 1;
        bool control = byte < 0x20 || byte == 0x7F || (byte >= 0x80 && byte <= 0x9F);
        std::uint32_t code = 0;
        if (byte >= 0x80) {
            if (const std::size_t sequence = multibyte_sequence(text, at, code); sequence != 0) {
                length = sequence;
                // The code point decides here, not the lead byte: C2 85 decodes to U+0085 and is
                // shown as \xc2\x85.
                control = code <= 0x9F;
            }
        }
        if (control) {
            append_escaped(shown, text.substr(at, length));
        } else {
            shown += text.substr(at, length);
        }
        at += length;
    }
    return shown;
}

}  // namespace velor
