#pragma once
#include <array>

namespace velor {

// Thithi names by number minus 1 within a half: 1 Prathamai to 14
// Chathurdhasi; the fifteenth is Pournami in the waxing half and Amavaasai in
// the waning one.
extern const std::array<const char*, 15> thithi_names;
inline constexpr const char* amavaasai_name = "Amavaasai";

// The name of thithi 1 to 30, and the index into paksha_names of its half
// (1 waxing for 1 to 15, 0 waning for 16 to 30).
const char* thithi_name(int number);
int thithi_paksha_index(int number);

// Yoga names by number minus 1.
extern const std::array<const char*, 27> yoga_names;

// The eleven karanas: the seven movable ones from Bava, then the four fixed
// ones Shakuni, Chatushpada, Naga and Kimstughna.
extern const std::array<const char*, 11> karana_names;

// The name of karana 1 to 60 of the lunar month: 1 Kimstughna, 2 to 57 the
// movable seven in turn from Bava, 58 Shakuni, 59 Chatushpada, 60 Naga.
const char* karana_name(int number);

}  // namespace velor
