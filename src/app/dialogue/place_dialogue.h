#pragma once
#include <optional>
#include <span>

#include "console/console.h"
#include "places/place.h"

namespace velor {

// The widest place text the dialogue's field holds, in bytes.
inline constexpr int place_field_width = 64;

// The dialogue's question of the birth place by name: the name is asked
// (text, terminated, holds the default offered and is left holding what was
// typed; at least place_field_width + 1 bytes) and looked up in the atlas as
// --place looks it up. A place taken is told on one line with its
// coordinates and zone (and, when the name was taken over others, the line
// naming them). Several places of the name, or the closest names of an
// unknown one, are listed numbered, the most populous first, and the number
// typed chooses (1 by default; 0 asks the name again). A text that finds no
// place, an empty one or one the atlas refuses is told and asked again.
// Nothing when input ended.
std::optional<Place> ask_birth_place(Console& console, std::span<char> text);

}  // namespace velor
