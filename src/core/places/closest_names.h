#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "places/atlas.h"
#include "places/place.h"

namespace velor {

// The places whose names come closest to a key that no name of the atlas
// has: those of the keys within the fewest single-character edits of it
// (insertions, deletions, substitutions of bytes; at most 1 for a key of up
// to 4 bytes, 2 up to 8, else 3), the fewest edits first, then the most
// populous; at most count of them, each once. Empty when none is that
// close. It reads every name of the atlas (some milliseconds), so it is
// for a name that was not found.
std::vector<Place> places_of_closest_names(const Atlas& atlas, std::string_view key,
                                           std::size_t count);

// The edits between two texts (as above), counted up to limit + 1.
int bounded_edit_distance(std::string_view a, std::string_view b, int limit);

}  // namespace velor
