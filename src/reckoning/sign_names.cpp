/*
 * Defines the name tables for signs and nakshatras and, behind the three name functions, one
 * shared lookup that takes its bound from the length of the table it is given, so a table and its
 * limit cannot drift apart.
 */
#include "reckoning/sign_names.h"

namespace velor {

const std::array<const char*, 13> tamil_sign_names = {
    "Mesham", "Vrishabham", "Mithunam", "Katakam", "Simham",  "Kanya",  "Thula",
    "Vrischikam", "Dhanusam", "Makaram", "Kumbham", "Meenam", "Soonyam"};

const std::array<const char*, 12> english_sign_names = {
    "Aries", "Taurus",  "Gemini",      "Cancer",   "Leo",      "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricon", "Aquarius", "Pisces"};

const std::array<const char*, 27> nakshatra_names = {
    "Aswini",      "Bharani",       "Karthikai", "Rohini",     "Mrugasirsham",
    "Thiruvadhirai", "Punarpoosam", "Poosam",    "Aayilyam ",  "Magam",
    "Pooram",      "Utthiram",      "Astham",    "Chittirai",  "Swati",
    "Visakam",     "Anusham",       "Keyttaai",  "Moolam",     "Pooradam",
    "Utthiradam",  "Thiruvonam",    "Avittam",   "Sadayam",    "Poorattadhi",
    "Utthirattadhi", "Revathi"};

namespace {

template <std::size_t N>
const char* lookup(const std::array<const char*, N>& names, int index) {
    // Both ends are checked before the cast, since a negative index would turn into a huge
    // std::size_t. english_sign_name(12) falls back to "Aries", while tamil_sign_name(12) is still
    // inside its 13 entries and gives "Soonyam".
    if (index < 0 || index >= static_cast<int>(N)) return names[0];
    return names[static_cast<std::size_t>(index)];
}

}  // namespace

const char* tamil_sign_name(int index) { return lookup(tamil_sign_names, index); }
const char* english_sign_name(int index) { return lookup(english_sign_names, index); }
const char* nakshatra_name(int index) { return lookup(nakshatra_names, index); }

}  // namespace velor
