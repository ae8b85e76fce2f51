/*
 * A request's target is split into a decoded path and a list of query keys and values, in their
 * order and with duplicates kept. Splitting comes before decoding, so an escaped separator such as
 * %26 stays part of its value. The first error ends the work and is returned as a message in the
 * result.
 */
#include "serve/query.h"

namespace velor {
namespace {

// The value of a hexadecimal digit, or -1.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// On false, decoded may hold the part before the error, so callers must not use it.
bool percent_decode(std::string_view text, bool plus_is_blank, std::string& decoded) {
    decoded.clear();
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            // A digit beyond the end counts as -1, so "%4" at the end of the text is refused.
            const int high = i + 1 < text.size() ? hex_digit(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? hex_digit(text[i + 2]) : -1;
            if (high < 0 || low < 0) return false;
            // "%2B" gives 2 * 16 + 11 = 43, a plus sign that stays one, as the blank rule sees
            // only unescaped signs.
            c = static_cast<char>(high * 16 + low);  // 0 to 255
            i += 2;
        } else if (c == '+' && plus_is_blank) {
            c = ' ';
        }
        if (c == '\0') return false;
        decoded.push_back(c);
    }
    return true;
}

RequestTarget parse_request_target(std::string_view target) {
    RequestTarget result;
    // A fragment is cut off first, so a question mark inside it starts no query.
    if (const std::size_t hash = target.find('#'); hash != std::string_view::npos)
        target = target.substr(0, hash);
    const std::size_t mark = target.find('?');
    const std::string_view path = target.substr(0, mark);
    if (path.empty() || path.front() != '/') {
        result.error = "the request's target must be a path starting with /";
        return result;
    }
    if (!percent_decode(path, false, result.path)) {
        result.error = "the request's path holds a % without two hexadecimal digits after it, or %00";
        return result;
    }
    if (mark == std::string_view::npos) return result;
    std::string_view query = target.substr(mark + 1);
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view piece = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        // Empty pieces, as in "a=1&&b=2", are skipped.
        if (piece.empty()) continue;
        const std::size_t equals = piece.find('=');
        OptionValue option;
        // Only the first equals sign separates: "a=b=c" gives the name "a" and the value "b=c". A
        // key alone has an empty value, which is how a flag is given.
        if (!percent_decode(piece.substr(0, equals), true, option.name) ||
            (equals != std::string_view::npos &&
             !percent_decode(piece.substr(equals + 1), true, option.value))) {
            result.error = "the query holds a % without two hexadecimal digits after it, or %00";
            return result;
        }
        result.query.push_back(std::move(option));
    }
    return result;
}

}  // namespace velor
