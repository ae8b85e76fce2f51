#pragma once
#include <array>

namespace velor {

// One lord of the 120-year cycle and the years of its mahadasa.
struct DasaLord {
    const char* name;
    int years;
};

// The cycle in its fixed order. Aswini, the first nakshatra, belongs to Ketu,
// and the order repeats every nine nakshatras.
inline constexpr std::array<DasaLord, 9> dasa_lords = {{
    {"Ketu", 7},
    {"Venus", 20},
    {"Sun", 6},
    {"Moon", 10},
    {"Mars", 7},
    {"Rahu", 18},
    {"Jupiter", 16},
    {"Saturn", 19},
    {"Mercury", 17},
}};

inline constexpr int dasa_cycle_years = 120;

// The lord `steps` places after `lord` in the cycle.
constexpr int next_dasa_lord(int lord, int steps = 1) { return (lord + steps) % 9; }

}  // namespace velor
