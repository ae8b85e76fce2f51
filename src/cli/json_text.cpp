#include "cli/json_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "cli/json_number.h"

namespace velor {

namespace {

// The bytes a JSON string holds as they are: all but the quotation mark,
// the reverse solidus and the control characters.
constexpr std::array<bool, 256> plain_bytes = [] {
    std::array<bool, 256> table{};
    for (int b = 0x20; b < 256; ++b) table[static_cast<std::size_t>(b)] = true;
    table['"'] = false;
    table['\\'] = false;
    table[0x7F] = false;
    return table;
}();

bool plain_byte(char c) { return plain_bytes[static_cast<unsigned char>(c)]; }

bool plain(std::string_view text) {
    bool all = true;
    for (const char c : text) all = all & plain_byte(c);
    return all;
}

// The number's text into [first, last): "%.17g", or null.
char* number_text(char* first, char* last, double value) {
    if (!std::isfinite(value)) {
        static constexpr char null_text[] = {'n', 'u', 'l', 'l'};
        for (const char c : null_text) *first++ = c;
        return first;
    }
    (void)last;
    return seventeen_digit_text(first, value);
}

// Room for a member's comma, quoted name and colon and for its value's
// number, built on the stack and appended in one piece.
constexpr std::size_t name_room = 64;
constexpr std::size_t piece_room = name_room + 4 + 32;
constexpr std::size_t text_room = 64;

}  // namespace

void append_json_string(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    // The runs of bytes that stand as they are go in one piece each.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (plain_byte(c)) continue;
        out.append(text.data() + run, i - run);
        run = i + 1;
        if (c == '"' || c == '\\') {
            const char escape[] = {'\\', c};
            out.append(escape, sizeof escape);
        } else {
            const char escape[] = {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xF]};
            out.append(escape, sizeof escape);
        }
    }
    out.append(text.data() + run, text.size() - run);
    out.push_back('"');
}

void append_json_number(std::string& out, double value) {
    char digits[32];
    out.append(digits, number_text(digits, digits + sizeof digits, value));
}

char* JsonMembers::name_piece(std::string_view name, char* piece) {
    const bool comma = !first;
    first = false;
    if (name.size() > name_room || !plain(name)) {
        // Rare: the name goes through the full string writer.
        if (comma) out.push_back(',');
        append_json_string(out, name);
        out.push_back(':');
        return nullptr;
    }
    if (comma) *piece++ = ',';
    *piece++ = '"';
    std::memcpy(piece, name.data(), name.size());
    piece += name.size();
    *piece++ = '"';
    *piece++ = ':';
    return piece;
}

void JsonMembers::key(std::string_view name) {
    char piece[piece_room];
    if (char* end = name_piece(name, piece)) out.append(piece, end);
}

void JsonMembers::integer(std::string_view name, long value) {
    char piece[piece_room];
    char* end = name_piece(name, piece);
    char* start = piece;
    if (end == nullptr) end = start;
    end = std::to_chars(end, piece + sizeof piece, value).ptr;
    out.append(start, end);
}

void JsonMembers::number(std::string_view name, double value) {
    char piece[piece_room];
    char* end = name_piece(name, piece);
    char* start = piece;
    if (end == nullptr) end = start;
    end = number_text(end, piece + sizeof piece, value);
    out.append(start, end);
}

void JsonMembers::text(std::string_view name, std::string_view value) {
    // A short value that needs no escape joins its name's piece.
    char piece[piece_room + text_room];
    char* end = name_piece(name, piece);
    if (end != nullptr && value.size() <= text_room - 2 && plain(value)) {
        *end++ = '"';
        std::memcpy(end, value.data(), value.size());
        end += value.size();
        *end++ = '"';
        out.append(piece, end);
        return;
    }
    if (end != nullptr) out.append(piece, end);
    append_json_string(out, value);
}

void JsonMembers::null(std::string_view name) {
    key(name);
    out += "null";
}

}  // namespace velor
