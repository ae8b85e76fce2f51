#pragma once
#include <array>
#include <cstddef>

namespace velor {

// Tamil sign names by sign index. Entry 12 serves the sliver just below a
// full turn that the rounded signs-per-radian constant maps past sign 11.
inline constexpr std::array<const char*, 13> tamil_sign_names = {
    "Mesham", "Vrishabham", "Mithunam", "Katakam", "Simham",  "Kanya",  "Thula",
    "Vrischikam", "Dhanusam", "Makaram", "Kumbham", "Meenam", "Soonyam"};

// English sign names by sign index; the spellings are the report's own.
inline constexpr std::array<const char*, 12> english_sign_names = {
    "Aries", "Taurus",  "Gemini",      "Cancer",   "Leo",      "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricon", "Aquarius", "Pisces"};

// Nakshatra names by nakshatra index; entry 8 carries a trailing blank that
// belongs to the name as the report prints it.
inline constexpr std::array<const char*, 27> nakshatra_names = {
    "Aswini",      "Bharani",       "Karthikai", "Rohini",     "Mrugasirsham",
    "Thiruvadhirai", "Punarpoosam", "Poosam",    "Aayilyam ",  "Magam",
    "Pooram",      "Utthiram",      "Astham",    "Chittirai",  "Swati",
    "Visakam",     "Anusham",       "Keyttaai",  "Moolam",     "Pooradam",
    "Utthiradam",  "Thiruvonam",    "Avittam",   "Sadayam",    "Poorattadhi",
    "Utthirattadhi", "Revathi"};

// The English sign names and the nakshatra names as every output beside the
// page spells them (the JSON, the SVG charts, the panchangam): the usual
// spellings, without the page's slips ("Capricon") and blanks ("Aayilyam ").
inline constexpr std::array<const char*, 12> english_sign_spellings = {
    "Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
inline constexpr std::array<const char*, 27> nakshatra_spellings = {
    "Aswini",      "Bharani",       "Karthikai", "Rohini",     "Mrugasirsham",
    "Thiruvadhirai", "Punarpoosam", "Poosam",    "Aayilyam",   "Magam",
    "Pooram",      "Utthiram",      "Astham",    "Chittirai",  "Swati",
    "Visakam",     "Anusham",       "Keyttaai",  "Moolam",     "Pooradam",
    "Utthiradam",  "Thiruvonam",    "Avittam",   "Sadayam",    "Poorattadhi",
    "Utthirattadhi", "Revathi"};

// Name lookups that never leave their tables. The index just past the last
// one (12 for the English signs, 27 for the nakshatras) only comes from a
// longitude a hair below a full turn, which is the start of the circle again,
// so it names entry 0; anything else out of range does too.
template <std::size_t N>
constexpr std::size_t name_entry(int index) {
    return index < 0 || index >= static_cast<int>(N) ? 0 : static_cast<std::size_t>(index);
}
const char* tamil_sign_name(int index);
const char* english_sign_name(int index);
const char* nakshatra_name(int index);
// The same from the spellings of the outputs beside the page.
const char* english_sign_spelling(int index);
const char* nakshatra_spelling(int index);

}  // namespace velor
