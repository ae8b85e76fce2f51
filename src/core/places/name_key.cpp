/*
 * Reduces a name to its lookup key by walking it one UTF-8 character at a time and handing each,
 * replaced by its folded form where the atlas lists one, to append_folded. The key and the pending
 * space carry over between those calls.
 */
#include "places/name_key.h"

#include <cstdint>

#include "base/utf8.h"

namespace velor {
namespace {

bool ascii_letter_or_digit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Appends the folded text, ASCII by the rule, other bytes as they are.
void append_folded(std::string& key, bool& space, std::string_view folded) {
    for (const char c : folded) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\'') continue;
        if (byte < 0x80 && !ascii_letter_or_digit(c)) {
            // A separator is only remembered here and written before the next kept byte, so none
            // lands at either end: " St. John's" gives "st johns".
            space = !key.empty();
            continue;
        }
        if (space) key.push_back(' ');
        space = false;
        key.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
}

}  // namespace

std::string name_key(const Atlas& atlas, std::string_view text) {
    std::string key;
    key.reserve(text.size());
    bool space = false;
    for (std::size_t at = 0; at < text.size();) {
        std::uint32_t code = 0;
        std::size_t length = utf8_sequence(text, at, code);
        // A length of 0 would leave at where it is and the loop would never end, so one byte is
        // taken.
        if (length == 0) length = 1;
        const std::string_view character = text.substr(at, length);
        at += length;
        if (length == 1) {
            append_folded(key, space, character);
            continue;
        }
        const std::string_view line = lines_with_key(atlas.folds, character);
        if (line.empty()) {
            append_folded(key, space, character);
            continue;
        }
        std::string_view folded = line.substr(character.size() + 1);
        const std::size_t feed = folded.find('\n');
        append_folded(key, space, folded.substr(0, feed));
    }
    return key;
}

}  // namespace velor
