/*
 * Holds the sixteen divisional charts as data, with lookups by code and for the navaamsam. Small
 * constexpr helpers turn a chart's rule into two rows indexed by sign: the sign its first part
 * gives, and the step from one part to the next. The reader of a descriptor combines them as
 * (first + step x part) mod 12. D30 has unequal parts, so its spans decide instead of its rows.
 */
#include "vargas/varga_table.h"

#include <cstddef>
#include <cstdint>

namespace velor {
namespace {

using SignRow = std::array<std::int8_t, 12>;

constexpr int mesham = 0, vrishabham = 1, mithunam = 2, katakam = 3, simham = 4, kanya = 5,
              thula = 6, vrischikam = 7, dhanusam = 8, makaram = 9, kumbham = 10, meenam = 11;

// The second remainder brings negatives into range: -1 % 12 is -1 in C++, and adding 12 gives 11.
constexpr std::int8_t sign_of(int value) { return static_cast<std::int8_t>(((value % 12) + 12) % 12); }

// The same number for every sign.
constexpr SignRow every(int value) {
    // Not reduced mod 12, unlike the other row builders, so the value must fit in eight bits.
    SignRow row{};
    for (int s = 0; s < 12; ++s) row[static_cast<std::size_t>(s)] = static_cast<std::int8_t>(value);
    return row;
}

// Counted from the sign itself: the sign `offset` places on (0 the sign).
constexpr SignRow from_sign(int offset) {
    SignRow row{};
    // Wraps past Meenam: offset 1 from sign 11 gives 0.
    for (int s = 0; s < 12; ++s) row[static_cast<std::size_t>(s)] = sign_of(s + offset);
    return row;
}

// Odd signs (Mesham, Mithunam, ...) one way, even ones the other; `relative`
// counts the offsets from the sign, otherwise they are signs.
constexpr SignRow by_parity(int odd, int even, bool relative) {
    SignRow row{};
    for (int s = 0; s < 12; ++s) {
        // Indexes start at 0, so an even index is an odd sign: Mesham is 0 and counts as the 1st.
        const int value = s % 2 == 0 ? odd : even;
        // For D7, Vrishabham (1) with the relative offset 6 starts at 7, Vrischikam; without
        // `relative` the 6 would mean Thula for every even sign.
        row[static_cast<std::size_t>(s)] = sign_of(relative ? s + value : value);
    }
    return row;
}

// Movable (Mesham, Katakam, Thula, Makaram), fixed and dual signs.
constexpr SignRow by_quality(int movable, int fixed, int dual, bool relative) {
    SignRow row{};
    for (int s = 0; s < 12; ++s) {
        // The qualities repeat every three signs. In the navaamsam Vrishabham (1) is fixed, so it
        // starts at 1 + 8 = 9, Makaram, the same as 9 x 1 mod 12, which the scaled form relies on.
        const int value = s % 3 == 0 ? movable : s % 3 == 1 ? fixed : dual;
        row[static_cast<std::size_t>(s)] = sign_of(relative ? s + value : value);
    }
    return row;
}

// Fiery (Mesham, Simham, Dhanusam), earthy, airy and watery signs.
constexpr SignRow by_element(int fiery, int earthy, int airy, int watery) {
    SignRow row{};
    for (int s = 0; s < 12; ++s) {
        // The elements repeat every four signs: 0, 4 and 8 are the fiery ones.
        const int e = s % 4;
        row[static_cast<std::size_t>(s)] =
            sign_of(e == 0 ? fiery : e == 1 ? earthy : e == 2 ? airy : watery);
    }
    return row;
}

// Widths must add up to 30, and their order is the order within the sign. At 12 degrees the spans
// end at 5, 10 and 18, so the third is taken: Dhanusam, with (12 - 10) / 8 = 0.25 of it run.
constexpr std::array<VargaSpan, 5> trimsamsa_odd = {
    {{5, mesham}, {5, kumbham}, {8, dhanusam}, {7, mithunam}, {5, thula}}};
constexpr std::array<VargaSpan, 5> trimsamsa_even = {
    {{5, vrishabham}, {7, kanya}, {8, meenam}, {5, makaram}, {5, vrischikam}}};

}  // namespace

// In D2 the step -1 is stored as 11, which counts the same mod 12: the second half of an odd sign
// gives (4 + 11) mod 12 = 3, Katakam. A row may be marked scaled only if its first signs equal
// parts x s mod 12 and its steps are 1. D30 has number 30 but 5 parts, and its zero rows are not
// read while its spans are filled.
const std::array<VargaDescriptor, 16> varga_table = {{
    {1, "D1", "Rasi", 1, "the sign itself", from_sign(0), every(1), true, {}, {}},
    {2, "D2", "Hora", 2,
     "hora of the Sun and the Moon: odd signs Simham then Katakam, even signs Katakam then Simham",
     by_parity(simham, katakam, false), by_parity(-1, 1, false), false, {}, {}},
    {3, "D3", "Drekkana", 3, "the sign, the 5th, the 9th", from_sign(0), every(4), false, {}, {}},
    {4, "D4", "Chaturthamsa", 4, "the sign, the 4th, the 7th, the 10th", from_sign(0), every(3),
     false, {}, {}},
    {7, "D7", "Saptamsa", 7, "odd signs from the sign, even signs from the 7th",
     by_parity(0, 6, true), every(1), false, {}, {}},
    {9, "D9", "Navaamsam", 9,
     "movable signs from the sign, fixed from the 9th, dual from the 5th",
     by_quality(0, 8, 4, true), every(1), true, {}, {}},
    {10, "D10", "Dasamsa", 10, "odd signs from the sign, even signs from the 9th",
     by_parity(0, 8, true), every(1), false, {}, {}},
    {12, "D12", "Dwadasamsa", 12, "from the sign", from_sign(0), every(1), false, {}, {}},
    {16, "D16", "Shodasamsa", 16,
     "movable signs from Mesham, fixed from Simham, dual from Dhanusam",
     by_quality(mesham, simham, dhanusam, false), every(1), false, {}, {}},
    {20, "D20", "Vimsamsa", 20, "movable signs from Mesham, fixed from Dhanusam, dual from Simham",
     by_quality(mesham, dhanusam, simham, false), every(1), false, {}, {}},
    {24, "D24", "Chaturvimsamsa", 24, "odd signs from Simham, even signs from Katakam",
     by_parity(simham, katakam, false), every(1), false, {}, {}},
    {27, "D27", "Saptavimsamsa", 27,
     "fiery signs from Mesham, earthy from Katakam, airy from Thula, watery from Makaram",
     by_element(mesham, katakam, thula, makaram), every(1), false, {}, {}},
    {30, "D30", "Trimsamsa", 5,
     "odd signs 5 degrees Mesham, 5 Kumbham, 8 Dhanusam, 7 Mithunam, 5 Thula; even signs 5 "
     "Vrishabham, 7 Kanya, 8 Meenam, 5 Makaram, 5 Vrischikam",
     every(0), every(0), false, trimsamsa_odd, trimsamsa_even},
    {40, "D40", "Khavedamsa", 40, "odd signs from Mesham, even signs from Thula",
     by_parity(mesham, thula, false), every(1), false, {}, {}},
    {45, "D45", "Akshavedamsa", 45,
     "movable signs from Mesham, fixed from Simham, dual from Dhanusam",
     by_quality(mesham, simham, dhanusam, false), every(1), false, {}, {}},
    {60, "D60", "Shashtiamsa", 60, "from the sign", from_sign(0), every(1), false, {}, {}},
}};

// Fixed position of the D9 row; a row inserted before it must move this index too.
const VargaDescriptor& navaamsam_varga() { return varga_table[5]; }

std::optional<VargaDescriptor> varga_by_code(std::string_view code) {
    // The length check also keeps substr(1) below in range and refuses a bare "D".
    if (code.size() < 2 || (code[0] != 'D' && code[0] != 'd')) return std::nullopt;
    for (const VargaDescriptor& row : varga_table) {
        // Past the letter the digits must match exactly, so "d9" finds the navaamsam and "D09"
        // finds nothing. The row is returned as a copy, whose spans still point at the static
        // arrays above.
        if (code.substr(1) == std::string_view(row.code).substr(1)) return row;
    }
    return std::nullopt;
}

}  // namespace velor
