#include "places/closest_names.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace velor {

int bounded_edit_distance(std::string_view a, std::string_view b, int limit) {
    const int over = limit + 1;
    const auto diff = static_cast<long>(a.size()) - static_cast<long>(b.size());
    if (diff > limit || -diff > limit) return over;
    // Two rows of the table of edits between the prefixes of a and b; b's
    // length is bounded by the keys' (at most a few hundred bytes).
    constexpr std::size_t widest = 512;
    if (b.size() + 1 > widest) return over;
    std::array<int, widest> previous{};
    std::array<int, widest> current{};
    for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = static_cast<int>(i);
        int row_least = current[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
            row_least = std::min(row_least, current[j]);
        }
        if (row_least > limit) return over;
        std::swap(previous, current);
    }
    return std::min(previous[b.size()], over);
}

namespace {

// The bytes of a text counted in 32 bins (by their five low bits, so that
// each ASCII letter has a bin of its own).
using ByteBins = std::array<int, 32>;

ByteBins bins_of(std::string_view text) {
    ByteBins bins{};
    for (const char c : text) ++bins[static_cast<unsigned char>(c) & 31u];
    return bins;
}

// A lower bound of the edits between two texts: the larger of the bytes of
// either that the other's bins cannot match. It costs one pass over the
// text, where the count of edits costs a pass per byte.
int bins_bound(const ByteBins& key, std::string_view text) {
    ByteBins bins = key;
    for (const char c : text) --bins[static_cast<unsigned char>(c) & 31u];
    int surplus = 0;
    int lack = 0;
    for (const int n : bins) (n > 0 ? surplus : lack) += n > 0 ? n : -n;
    return std::max(surplus, lack);
}

}  // namespace

std::vector<Place> places_of_closest_names(const Atlas& atlas, std::string_view key,
                                           std::size_t count) {
    const int limit = key.size() <= 4 ? 1 : key.size() <= 8 ? 2 : 3;
    struct Hit {
        int edits;
        long id;
        std::string_view name;
    };
    std::vector<Hit> hits;
    const ByteBins key_bins = bins_of(key);
    int fewest = limit;
    std::string_view rest = atlas.names;
    while (!rest.empty()) {
        const std::size_t feed = rest.find('\n');
        const std::string_view line = rest.substr(0, feed);
        rest.remove_prefix(feed == std::string_view::npos ? rest.size() : feed + 1);
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, tab);
        // Names more than one edit further than the closest are of no use.
        const int wanted = std::min(limit, fewest + 1);
        const long length_gap = static_cast<long>(name.size()) - static_cast<long>(key.size());
        if (length_gap > wanted || -length_gap > wanted) continue;
        if (bins_bound(key_bins, name) > wanted) continue;
        const int edits = bounded_edit_distance(key, name, wanted);
        if (edits > wanted) continue;
        fewest = std::min(fewest, edits);
        long id = 0;
        std::from_chars(line.data() + tab + 1, line.data() + line.size(), id);
        hits.push_back(Hit{edits, id, name});
    }
    std::erase_if(hits, [fewest](const Hit& h) { return h.edits > fewest + 1; });
    std::vector<std::pair<int, Place>> found;
    for (const Hit& hit : hits) {
        Place place;
        if (place_by_id(atlas, hit.id, place)) found.emplace_back(hit.edits, std::move(place));
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& x, const auto& y) {
        if (x.first != y.first) return x.first < y.first;
        if (x.second.population != y.second.population)
            return x.second.population > y.second.population;
        return x.second.geonames_id < y.second.geonames_id;
    });
    std::vector<Place> places;
    for (auto& [edits, place] : found) {
        if (places.size() == count) break;
        const bool named = std::any_of(places.begin(), places.end(), [&](const Place& p) {
            return p.geonames_id == place.geonames_id;
        });
        if (!named) places.push_back(std::move(place));
    }
    return places;
}

}  // namespace velor
