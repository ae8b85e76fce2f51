/*
 * Reads place records out of the atlas's tab-separated text. ids_with_key gives the ids filed
 * under a name's key, and place_by_id turns an id into a Place, fetching the division's name from
 * a separate section. A record with the wrong number of fields is treated like one that is absent.
 */
#include "places/place.h"

#include <array>
#include <charconv>

namespace velor {
namespace {

constexpr std::size_t place_fields = 10;

// The fields of a line split at its tabs; false when it has not exactly n.
template <std::size_t N>
bool split_fields(std::string_view line, std::array<std::string_view, N>& fields) {
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t tab = line.find('\t');
        // A missing tab is right only at the last field, so with N = 10 a line needs exactly nine
        // tabs.
        if ((tab == std::string_view::npos) != (i + 1 == N)) return false;
        fields[i] = line.substr(0, tab);
        if (tab != std::string_view::npos) line.remove_prefix(tab + 1);
    }
    return true;
}

template <class T>
bool number_of(std::string_view text, T& value) {
    // from_chars stops at the first character it cannot use, so end is checked too: "12x" yields
    // 12 but is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Country "IN" with code "25" is looked up as "IN.25". The result is empty both for no code and
// for an unlisted one, and place_title then leaves the division out.
std::string division_name(const Atlas& atlas, std::string_view country, std::string_view code) {
    if (code.empty()) return {};
    const std::string key = std::string(country) + "." + std::string(code);
    const std::string_view line = lines_with_key(atlas.divisions, key);
    if (line.empty()) return {};
    std::string_view name = line.substr(key.size() + 1);
    return std::string(name.substr(0, name.find('\n')));
}

}  // namespace

bool place_by_id(const Atlas& atlas, long geonames_id, Place& place) {
    const std::string_view line = line_with_number(atlas.places, geonames_id);
    std::array<std::string_view, place_fields> f;
    if (line.empty() || !split_fields(line, f)) return false;
    place = Place{};
    place.geonames_id = geonames_id;
    place.name = f[1];
    place.ascii_name = f[2].empty() ? f[1] : f[2];
    place.latitude_text = f[3];
    place.longitude_text = f[4];
    place.country = f[5];
    place.division = division_name(atlas, f[5], f[6]);
    place.zone = f[8];
    place.feature = f[9];
    // place is already overwritten by now, so a number that fails to parse returns false with the
    // text fields filled; rely on place only after true.
    return number_of(f[3], place.latitude) && number_of(f[4], place.longitude) &&
           number_of(f[7], place.population);
}

// Gives -1 for a missing or malformed record, which keeps it distinct from a population of 0.
long population_by_id(const Atlas& atlas, long geonames_id) {
    const std::string_view line = line_with_number(atlas.places, geonames_id);
    std::array<std::string_view, place_fields> f;
    long population = 0;
    if (line.empty() || !split_fields(line, f) || !number_of(f[7], population)) return -1;
    return population;
}

// Compares bytes exactly, so key must already have the form name_key produces. Several places can
// share a key; their ids come back in the section's order, and a line whose id is not a plain
// number is skipped.
std::vector<long> ids_with_key(const Atlas& atlas, std::string_view key) {
    std::vector<long> ids;
    std::string_view lines = lines_with_key(atlas.names, key);
    while (!lines.empty()) {
        const std::size_t feed = lines.find('\n');
        const std::string_view line = lines.substr(0, feed);
        long id = 0;
        if (number_of(line.substr(key.size() + 1), id)) ids.push_back(id);
        if (feed == std::string_view::npos) break;
        lines.remove_prefix(feed + 1);
    }
    return ids;
}

std::string place_title(const Place& place) {
    std::string title = place.name;
    if (!place.division.empty()) title += ", " + place.division;
    title += ", " + place.country;
    return title;
}

}  // namespace velor
