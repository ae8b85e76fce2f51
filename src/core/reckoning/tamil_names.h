#pragma once
#include <array>

namespace velor {

// The script of the names the SVG document and the JSON give: the Latin
// letters of the page's own tables, or the Tamil script of tamil_names.
enum class NameScript { latin, tamil };

// The names in Tamil script (Unicode's Tamil block, U+0B80 to U+0BFF, with
// the Grantha letters ஜ ஷ ஸ ஹ where the names take them), spelt as Tamil
// panchangams and jathagams print them. Each list is in the order of the
// page's Latin table it stands beside: the same index gives the same thing.
struct TamilNames {
    // Mesham to Meenam, by sign index (tamil_sign_names); entry 12, as there,
    // is the sliver below a full turn ("Soonyam", the void).
    std::array<const char*, 13> signs;
    // By body slot (Moon, Mercury, Venus, Mars, Jupiter, Saturn, Rahu, Ketu,
    // Sun, Lagnam): the jathagam's names, and the short codes its squares
    // write, all distinct.
    std::array<const char*, 10> bodies;
    std::array<const char*, 10> body_codes;
    std::array<const char*, 27> nakshatras;  // Aswini to Revathi
    // Thithi 1 (Prathamai) to 14 (Chathurdhasi), then the full and the new
    // moon, the fifteenth of the waxing and of the waning half.
    std::array<const char*, 14> thithis;
    const char* pournami;
    const char* amavaasai;
    std::array<const char*, 2> pakshas;  // by paksha_names' index: 0 waning, 1 waxing
    std::array<const char*, 7> weekdays;  // Sunday to Saturday
    std::array<const char*, 12> tamil_months;  // Chitthirai to Panguni
    std::array<const char*, 12> gregorian_months;  // January to December
    std::array<const char*, 60> years;  // Prabhava to Akshaya, as year_names
    const char* year_word;  // the word after a year's name ("varsham")
};

extern const TamilNames tamil_names;

// The name of thithi 1 to 30 in Tamil script.
const char* tamil_thithi_name(int number);

}  // namespace velor
