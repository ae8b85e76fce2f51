#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "places/atlas.h"

namespace velor {

// One place of the atlas, as GeoNames gives it.
struct Place {
    long geonames_id = 0;
    std::string name;        // its own name, UTF-8
    std::string ascii_name;  // the same in ASCII letters (the name itself when it is ASCII)
    std::string division;    // the first-level division's name, empty when unknown
    std::string country;     // ISO 3166 two-letter code, "IN"
    std::string zone;        // the time-zone database's name, "Asia/Kolkata"
    std::string feature;     // GeoNames' feature code: PPL, PPLA (a division's seat), PPLC ...
    std::string latitude_text;   // degrees as GeoNames writes them, "13.08784"
    std::string longitude_text;  // "80.27847"
    double latitude = 0.0;   // degrees, north positive
    double longitude = 0.0;  // degrees, east positive
    long population = 0;
};

// The place of that GeoNames id, its division's name looked up; false when
// the atlas has none.
bool place_by_id(const Atlas& atlas, long geonames_id, Place& place);

// The population of the place of that GeoNames id, read from its line
// alone (no division looked up); -1 when the atlas has no such place.
long population_by_id(const Atlas& atlas, long geonames_id);

// The ids of the places one of whose names has that key (see name_key), in
// the order of the atlas (by the ids' digits).
std::vector<long> ids_with_key(const Atlas& atlas, std::string_view key);

// "Chennai, Tamil Nadu, IN": the name, the division when there is one, and
// the country code.
std::string place_title(const Place& place);

}  // namespace velor
