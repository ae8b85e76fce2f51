#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "vargas/varga.h"

namespace velor {

// The sixteen divisional charts of the classical set, D1 to D60 in order of
// their parts, each a row of VargaDescriptor. Every chart but D30 cuts a sign
// into equal parts. D2 follows the hora of the Sun and the Moon (odd signs:
// Simham then Katakam; even signs: Katakam then Simham), D30 the trimsamsa of
// the five planets' signs (odd signs: 5 degrees Mesham, 5 Kumbham, 8
// Dhanusam, 7 Mithunam, 5 Thula; even signs: 5 Vrishabham, 7 Kanya, 8
// Meenam, 5 Makaram, 5 Vrischikam); the rules are those of Brihat Parasara
// Hora Sastra, chapter 6, as the charts are commonly cast.
extern const std::array<VargaDescriptor, 16> varga_table;

// The navaamsam (D9), the row the page's second chart is drawn from.
const VargaDescriptor& navaamsam_varga();

// The row of a code "D1" to "D60" (letters in either case), if there is one.
std::optional<VargaDescriptor> varga_by_code(std::string_view code);

}  // namespace velor
