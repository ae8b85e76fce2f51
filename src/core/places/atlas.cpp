#include "places/atlas.h"

#include <array>
#include <charconv>
#include <string>

namespace velor {
namespace {

// The number after "NAME=" in the sections line, or -1.
long section_offset(std::string_view line, std::string_view name) {
    const std::string marker = " " + std::string(name) + "=";
    const std::size_t at = line.find(marker);
    if (at == std::string_view::npos) return -1;
    const char* begin = line.data() + at + marker.size();
    long value = -1;
    const auto [end, error] = std::from_chars(begin, line.data() + line.size(), value);
    return error == std::errc() && end != begin ? value : -1;
}

// The start of the line that holds pos, not before lo.
std::size_t line_start(std::string_view section, std::size_t lo, std::size_t pos) {
    while (pos > lo && section[pos - 1] != '\n') --pos;
    return pos;
}

// The end of the line that starts at pos, past its line feed.
std::size_t line_end(std::string_view section, std::size_t pos) {
    const std::size_t feed = section.find('\n', pos);
    return feed == std::string_view::npos ? section.size() : feed + 1;
}

std::string_view line_from(std::string_view section, std::size_t start) {
    std::size_t end = line_end(section, start);
    if (end > start && section[end - 1] == '\n') --end;
    return section.substr(start, end - start);
}

// The first line (its start) whose first field is not below key, by
// `below(field, key)`; section.size() when none is.
template <class Below>
std::size_t lower_line(std::string_view section, Below below) {
    std::size_t lo = 0;
    std::size_t hi = section.size();
    // Invariant: every line before lo is below the key, none from hi on is.
    while (lo < hi) {
        const std::size_t mid = line_start(section, lo, lo + (hi - lo) / 2);
        if (below(first_field(line_from(section, mid)))) {
            lo = line_end(section, mid);
        } else {
            hi = mid;
        }
    }
    return lo;
}

}  // namespace

std::string_view first_field(std::string_view line) { return line.substr(0, line.find('\t')); }

Atlas atlas_sections(std::string_view text) {
    const std::string_view marker = "\n#sections ";
    const std::size_t at = text.find(marker);
    // The sections line comes within the header's first lines.
    if (at == std::string_view::npos || at > 4096) return {};
    const std::string_view line = text.substr(at + 1, line_end(text, at + 1) - at - 1);
    const std::array<long, 5> offsets = {
        section_offset(line, "folds"), section_offset(line, "divisions"),
        section_offset(line, "names"), section_offset(line, "places"), section_offset(line, "end")};
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        if (offsets[i] < 0 || static_cast<unsigned long>(offsets[i]) > text.size()) return {};
        if (i > 0 && offsets[i] < offsets[i - 1]) return {};
    }
    const auto part = [&](std::size_t i) {
        return text.substr(static_cast<std::size_t>(offsets[i]),
                           static_cast<std::size_t>(offsets[i + 1] - offsets[i]));
    };
    return Atlas{part(0), part(1), part(2), part(3)};
}

std::string_view lines_with_key(std::string_view section, std::string_view key) {
    const std::size_t first =
        lower_line(section, [key](std::string_view field) { return field < key; });
    std::size_t end = first;
    while (end < section.size() && first_field(line_from(section, end)) == key)
        end = line_end(section, end);
    return section.substr(first, end - first);
}

std::string_view lines_with_key_prefix(std::string_view section, std::string_view prefix) {
    const std::size_t first =
        lower_line(section, [prefix](std::string_view field) { return field < prefix; });
    // The fields that start with prefix follow those below it; the first
    // line past them is the first whose field's start is above prefix.
    const std::size_t end = lower_line(section, [prefix](std::string_view field) {
        return field.substr(0, prefix.size()) <= prefix;
    });
    return section.substr(first, end - first);
}

std::string_view line_with_number(std::string_view section, long id) {
    const auto number = [](std::string_view field) {
        long value = -1;
        std::from_chars(field.data(), field.data() + field.size(), value);
        return value;
    };
    const std::size_t at =
        lower_line(section, [&](std::string_view field) { return number(field) < id; });
    if (at >= section.size()) return {};
    const std::string_view line = line_from(section, at);
    return number(first_field(line)) == id ? line : std::string_view();
}

}  // namespace velor
