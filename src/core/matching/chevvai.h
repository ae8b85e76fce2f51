#pragma once
#include <array>

namespace velor::matching {

// Chevvai (Mars) dosham of one person (matching rules section 6): the
// whole-sign house of Mars counted from the Lagnam, the Moon and Venus
// (the reference's own sign house 1), and whether each is a house of dosham
// (2, 4, 7, 8 or 12). No cancellation is applied.
struct ChevvaiDosham {
    // From the Lagnam, the Moon and Venus, in that order.
    std::array<int, 3> mars_house{};  // 1..12
    std::array<bool, 3> dosham{};
};

// The houses of dosham, as the conventions name them.
inline constexpr std::array<int, 5> chevvai_houses = {2, 4, 7, 8, 12};

// The house of a sign from a reference sign, whole signs: ((sign -
// reference) mod 12) + 1; signs 0..11 (or 1..12, the same on both).
constexpr int whole_sign_house(int sign, int reference) { return ((sign - reference) % 12 + 12) % 12 + 1; }

// Whether Mars in that house from a reference gives dosham.
constexpr bool chevvai_house(int house) {
    for (const int h : chevvai_houses)
        if (h == house) return true;
    return false;
}

// The dosham from the signs (0 Mesham to 11 Meenam) of Mars, the Lagnam,
// the Moon and Venus.
ChevvaiDosham chevvai_dosham(int mars_sign, int lagnam_sign, int moon_sign, int venus_sign);

}  // namespace velor::matching
