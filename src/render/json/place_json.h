#pragma once
#include <string>

#include "places/place.h"

namespace velor {

// A place of the atlas as `velor places --format json` lists it: name,
// ascii_name, division (null for none), country, population, latitude,
// longitude, zone and geonames_id, as one object appended to text.
void append_place_json(std::string& text, const Place& place);

}  // namespace velor
