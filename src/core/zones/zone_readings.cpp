#include "zones/zone_readings.h"

#include <date/tz.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "calendar/instant_seconds.h"
#include "zones/zone_history.h"

namespace velor {
namespace {

namespace tz = date;

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_but_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

// The edit distance (ignoring case) of a and b when it is at most `limit`,
// else some number above `limit`: a row whose least entry is past the limit
// cannot lead to a distance within it, so the count stops there. `row` is
// the caller's room for b.size() + 1 entries, kept from one call to the next.
std::size_t edit_distance_within(std::string_view a, std::string_view b, std::size_t limit,
                                 std::vector<std::size_t>& row) {
    // The distance is at least the difference of the lengths.
    if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > limit) return limit + 1;
    row.resize(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        std::size_t least = row[0];
        const char letter = lower(a[i - 1]);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const std::size_t change = diagonal + (letter == lower(b[j - 1]) ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, change});
            diagonal = above;
            least = std::min(least, row[j]);
        }
        if (least > limit) return limit + 1;
    }
    return row[b.size()];
}

}  // namespace

std::string database_zone_name(std::string_view written) {
    const tz::tzdb& db = tz::get_tzdb();
    std::string found;
    int matches = 0;
    for (const tz::time_zone& zone : db.zones) {
        if (zone.name() == written) return zone.name();
        if (same_but_case(zone.name(), written)) {
            found = zone.name();
            ++matches;
        }
    }
    return matches == 1 ? found : std::string();
}

std::vector<std::string> closest_zone_names(std::string_view written, std::size_t count) {
    struct Candidate {
        std::size_t distance;
        std::string_view name;
    };
    // The best so far, closest first and in database order among equals; a
    // name is counted only as far as it could still enter them, so the work
    // stays small for a text far from every name.
    std::vector<Candidate> best;
    std::vector<std::size_t> row;
    if (count == 0) return {};
    for (const tz::time_zone& zone : tz::get_tzdb().zones) {
        const std::string_view name = zone.name();
        if (best.size() == count && best.back().distance == 0) break;
        const std::size_t limit =
            best.size() < count ? std::max(written.size(), name.size()) : best.back().distance - 1;
        const std::size_t slash = name.rfind('/');
        std::size_t distance = edit_distance_within(written, name, limit, row);
        if (slash != std::string_view::npos)
            distance = std::min(distance,
                                edit_distance_within(written, name.substr(slash + 1), limit, row));
        if (distance > limit) continue;
        const auto at = std::upper_bound(
            best.begin(), best.end(), distance,
            [](std::size_t d, const Candidate& c) { return d < c.distance; });
        best.insert(at, {distance, name});
        if (best.size() > count) best.pop_back();
    }
    std::vector<std::string> names;
    for (const Candidate& c : best) names.emplace_back(c.name);
    return names;
}

LocalTimeInZone read_local_time(const std::string& zone_name, DayTime local) {
    return read_local_time(zone_history(zone_name), local);
}

DayTime ut_instant(DayTime local, int offset_seconds) {
    return day_time_of(seconds_of(local) - offset_seconds);
}

int mean_time_offset_seconds(double longitude_degrees) {
    // 15 degrees an hour: 240 seconds of time for each degree.
    return static_cast<int>(std::lround(longitude_degrees * 240.0));
}

std::string offset_text(int seconds) {
    const char sign = seconds < 0 ? '-' : '+';
    const int magnitude = seconds < 0 ? -seconds : seconds;
    char text[16];
    if (magnitude % 60 == 0) {
        std::snprintf(text, sizeof text, "%c%02d:%02d", sign, magnitude / 3600,
                      magnitude / 60 % 60);
    } else {
        std::snprintf(text, sizeof text, "%c%02d:%02d:%02d", sign, magnitude / 3600,
                      magnitude / 60 % 60, magnitude % 60);
    }
    return text;
}

}  // namespace velor
