#include "cli/json_text.h"

#include <charconv>
#include <cmath>

namespace velor {

void append_json_string(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    // The runs of bytes that stand as they are go in one piece each.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c != '"' && c != '\\' && byte >= 0x20 && byte != 0x7F) continue;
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
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // to_chars with a precision is printf's "%.17g" in the C locale.
    char digits[32];
    const auto result =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 17);
    out.append(digits, result.ptr);
}

void JsonMembers::key(std::string_view name) {
    // A short name that needs no escape, with its comma, quotes and colon, in
    // one append: the names are the program's own identifiers.
    char piece[64];
    std::size_t n = 0;
    if (!first) piece[n++] = ',';
    first = false;
    bool plain = name.size() <= sizeof piece - 4;
    for (std::size_t i = 0; plain && i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        plain = name[i] != '"' && name[i] != '\\' && byte >= 0x20 && byte != 0x7F;
    }
    if (!plain) {
        out.append(piece, n);
        append_json_string(out, name);
        out.push_back(':');
        return;
    }
    piece[n++] = '"';
    for (const char c : name) piece[n++] = c;
    piece[n++] = '"';
    piece[n++] = ':';
    out.append(piece, n);
}

void JsonMembers::integer(std::string_view name, long value) {
    key(name);
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void JsonMembers::number(std::string_view name, double value) {
    key(name);
    append_json_number(out, value);
}

void JsonMembers::text(std::string_view name, std::string_view value) {
    key(name);
    append_json_string(out, value);
}

void JsonMembers::null(std::string_view name) {
    key(name);
    out += "null";
}

void write_json_string(std::FILE* out, std::string_view text) {
    std::string json;
    append_json_string(json, text);
    std::fwrite(json.data(), 1, json.size(), out);
}

void write_json_number(std::FILE* out, double value) {
    std::string json;
    append_json_number(json, value);
    std::fwrite(json.data(), 1, json.size(), out);
}

}  // namespace velor
