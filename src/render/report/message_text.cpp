#include "report/message_text.h"

#include <cstdint>
#include <cstdio>

#include "base/utf8.h"

namespace velor {
namespace {

void append_escaped(std::string& shown, std::string_view bytes) {
    for (const char c : bytes) {
        char code[8];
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
        // A byte from 0x80 up that no well-formed sequence holds is shown as
        // its code, as a control character is, so the message stays UTF-8.
        bool control = byte < 0x20 || byte >= 0x7F;
        std::uint32_t code = 0;
        if (byte >= 0x80) {
            if (const std::size_t sequence = utf8_sequence(text, at, code); sequence != 0) {
                length = sequence;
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
