/*
 * Escapes text for XML in one pass, one UTF-8 sequence at a time as utf8_sequence finds them.
 * xml_text wraps append_xml_text for callers that have no string to append to.
 */
#include "svg/xml_text.h"

#include <cstdint>

#include "base/utf8.h"

namespace velor {
namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

void append_xml_text(std::string& out, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        std::uint32_t code = 0;
        const std::size_t length = utf8_sequence(text, at, code);
        if (length == 0) {
            out += replacement;
            // Only one byte is skipped, so a good character right after a bad byte survives: FF 41
            // gives U+FFFD and "A".
            ++at;
            continue;
        }
        // These two are well-formed three-byte sequences, so they must be caught before the copy
        // below.
        if (code == 0xFFFE || code == 0xFFFF) {
            out += replacement;
            at += length;
            continue;
        }
        // No byte of a longer sequence is ASCII, so none can be a markup character.
        if (length > 1) {
            out.append(text.substr(at, length));
            at += length;
            continue;
        }
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            case '\t':
            case '\n':
            case '\r': out.push_back(c); break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += replacement;
                } else {
                    out.push_back(c);
                }
        }
        ++at;
    }
}

std::string xml_text(std::string_view text) {
    std::string out;
    append_xml_text(out, text);
    return out;
}

}  // namespace velor
