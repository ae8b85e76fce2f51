/*
 * Turns arbitrary bytes into text that can stand in XML content or in a quoted attribute value.
 * append_xml_text walks the input one UTF-8 sequence at a time: utf8_length judges the sequence,
 * and the text is then copied, escaped or replaced.
 */
#include "svg/xml_text.h"

#include <cstdint>

namespace velor {
namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence starting at text[at] (no
// overlong forms, no surrogates, nothing past U+10FFFF), or 0.
std::size_t utf8_length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    // The smallest code point that needs this length. E0 80 AF decodes to 0x2F, below 0x800, and
    // is refused as overlong.
    std::uint32_t low = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) return 1;
    // C0 and C1 could only begin overlong forms, and leads above F4 only codes past U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, low = 0x80, code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, low = 0x800, code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, low = 0x10000, code = lead & 0x07u;
    } else {
        return 0;
    }
    // Must come before the loop, which would otherwise read past the end of a cut sequence.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0u) != 0x80u) return 0;
        code = (code << 6) | (byte(at + i) & 0x3Fu);
    }
    if (code < low || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

void append_xml_text(std::string& out, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        const std::size_t length = utf8_length(text, at);
        if (length == 0) {
            out += replacement;
            // Only one byte is skipped, so a good character after a broken one survives: C3 41
            // gives U+FFFD and then "A".
            ++at;
            continue;
        }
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
                // XML 1.0 allows no control characters below 0x20 except the three above, not even
                // as references.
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
