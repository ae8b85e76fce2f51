/*
 * Works out which field stands at which position of a batch line, and cuts a line into fields. A
 * header is tried word by word against a table of names, and the caller's columns change only once
 * the whole line has passed, so an ordinary data line can be offered to it without harm. The
 * splitter knows nothing of field names: it gives plain strings in line order, to be paired with
 * the order in force. Neither keeps state between calls.
 */
#include "commands/batch_columns.h"

#include <algorithm>

#include "request/entries.h"

namespace velor {
namespace {

// Indexed by the value of BatchField: the header reader casts an index found here straight to that
// type, so both lists must keep the same order.
constexpr std::array<std::string_view, batch_field_count> field_names = {
    "date", "time", "zone", "longitude", "latitude", "name", "place"};

std::string_view trimmed(std::string_view field) {
    const std::size_t begin = field.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    return field.substr(begin, field.find_last_not_of(" \t") - begin + 1);
}

}  // namespace

bool read_batch_header(std::string_view line, BatchColumns& columns) {
    BatchColumns named;
    named.count = 0;
    std::array<bool, batch_field_count> seen{};
    for (;;) {
        const std::size_t comma = line.find(',');
        const std::string_view word = trimmed(line.substr(0, comma));
        std::size_t field = 0;
        while (field < batch_field_count && !same_letters(word, field_names[field])) ++field;
        // A data line normally leaves here at its first word, since a date matches no name; a
        // repeated name is refused too, which also keeps count within the order array.
        if (field == batch_field_count || seen[field]) return false;
        seen[field] = true;
        named.order[named.count++] = static_cast<BatchField>(field);
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
    }
    // Entries 0 and 1 are date and time.
    if (!seen[0] || !seen[1]) return false;
    const BatchColumns fixed;
    // "date,time,place" has 3 names, not 6, so it counts as named. The six fixed names in their
    // usual order do not, and the fixed form is then restored even after an earlier header had
    // named another order.
    named.named = named.count != fixed.count ||
                  !std::equal(fixed.order.begin(), fixed.order.begin() + 6, named.order.begin());
    columns = named.named ? named : fixed;
    return true;
}

bool split_csv_line(std::string_view line, std::vector<std::string>& fields, std::string& problem) {
    fields.clear();
    for (;;) {
        const std::size_t start = line.find_first_not_of(" \t");
        // A rest of nothing but blanks becomes empty and falls through to the unquoted case, so
        // "a,b," gives three fields, the last one empty.
        line.remove_prefix(start == std::string_view::npos ? line.size() : start);
        std::string field;
        if (!line.empty() && line.front() == '"') {
            std::size_t i = 1;
            for (; i < line.size(); ++i) {
                if (line[i] != '"') {
                    field.push_back(line[i]);
                } else if (i + 1 < line.size() && line[i + 1] == '"') {
                    field.push_back('"');
                    ++i;
                } else {
                    break;
                }
            }
            const std::string_view after = i < line.size() ? line.substr(i + 1) : std::string_view();
            const std::size_t comma = after.find(',');
            // Either the line ran out before a closing quote, or something other than blanks
            // stands between that quote and the next comma, as in "Ravi" K. The fields split so
            // far stay in the caller's vector.
            if (i >= line.size() || !trimmed(after.substr(0, comma)).empty()) {
                problem = "a quoted field ends in a quote, with \"\" for a quote inside";
                return false;
            }
            fields.push_back(field);
            if (comma == std::string_view::npos) return true;
            line = after.substr(comma + 1);
            continue;
        }
        const std::size_t comma = line.find(',');
        fields.emplace_back(trimmed(line.substr(0, comma)));
        if (comma == std::string_view::npos) return true;
        line.remove_prefix(comma + 1);
    }
}

}  // namespace velor
