/*
 * Finds the zones whose clock bears a given abbreviation at one instant, by asking the date
 * library about the zones in turn. The system's zone list, read afresh on each call that gets past
 * the check of the abbreviation, narrows the answer to the names in it.
 */
#include "zones/zone_abbreviations.h"

#include <date/tz.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>

#include "calendar/instant_seconds.h"

namespace velor {
namespace {

// The DayTime epoch, 1899-12-31 12:00, in the library's seconds from 1970.
constexpr std::int64_t day_time_epoch_seconds = -2209032000;

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_but_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

// The system's list of the zones that are no other zone's old name, whose
// third field is the zone; empty when it cannot be read.
std::set<std::string> listed_zones() {
    std::set<std::string> zones;
    std::ifstream in(zone_list_path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t first = line.find('\t');
        const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos) continue;
        const std::size_t end = line.find('\t', second + 1);
        // Without a third tab the count is npos, which takes the rest of the line, so a row that
        // ends at its zone still counts.
        zones.insert(line.substr(second + 1, end == std::string::npos ? end : end - second - 1));
    }
    return zones;
}

}  // namespace

std::vector<std::string> zones_using_abbreviation(std::string_view abbreviation, DayTime ut) {
    std::vector<std::string> zones;
    if (abbreviation.empty() || abbreviation[0] == '+' || abbreviation[0] == '-') return zones;
    // The sum moves the count from the DayTime epoch to 1970: 2209032000 seconds become 0.
    const date::sys_seconds instant{std::chrono::seconds{day_time_epoch_seconds + seconds_of(ut)}};
    const std::set<std::string> listed = listed_zones();
    for (const date::time_zone& zone : date::get_tzdb().zones) {
        // An unreadable list leaves the set empty; without the first test that would drop every
        // zone.
        if (!listed.empty() && listed.count(std::string(zone.name())) == 0) continue;
        if (same_but_case(zone.get_info(instant).abbrev, abbreviation)) zones.emplace_back(zone.name());
    }
    return zones;
}

}  // namespace velor
