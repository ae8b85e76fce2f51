#pragma once
#include <array>

namespace velor {

// Tamil sign names by sign index. Entry 12 serves the sliver just below a
// full turn that the rounded signs-per-radian constant maps past sign 11.
extern const std::array<const char*, 13> tamil_sign_names;

// English sign names by sign index; the spellings are the report's own.
extern const std::array<const char*, 12> english_sign_names;

// Nakshatra names by nakshatra index; entry 8 carries a trailing blank that
// belongs to the name as the report prints it.
extern const std::array<const char*, 27> nakshatra_names;

// Name lookups that never leave their tables. The index just past the last
// one (12 for the English signs, 27 for the nakshatras) only comes from a
// longitude a hair below a full turn, which is the start of the circle again,
// so it names entry 0; anything else out of range does too.
const char* tamil_sign_name(int index);
const char* english_sign_name(int index);
const char* nakshatra_name(int index);

}  // namespace velor
