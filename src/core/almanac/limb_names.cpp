/*
 * Turns limb numbers, counted from 1, into names. The tables are shorter than the number ranges,
 * so the lookups fold a number into its table by remainder and treat the exceptions first. Numbers
 * out of range give an empty string.
 */
#include "almanac/limb_names.h"

namespace velor {

const std::array<const char*, 15> thithi_names = {
    "Prathamai", "Dhvithiyai", "Thrithiyai", "Chathurthi", "Panchami",
    "Shashti",   "Sapthami",   "Ashtami",    "Navami",     "Dhasami",
    "Ekaadhasi", "Dhvaadhasi", "Thrayodhasi", "Chathurdhasi", "Pournami"};

const std::array<const char*, 27> yoga_names = {
    "Vishkambha", "Priti",     "Ayushman", "Saubhagya", "Shobhana",  "Atiganda", "Sukarma",
    "Dhriti",     "Shula",     "Ganda",    "Vriddhi",   "Dhruva",    "Vyaghata", "Harshana",
    "Vajra",      "Siddhi",    "Vyatipata", "Variyana", "Parigha",   "Shiva",    "Siddha",
    "Sadhya",     "Shubha",    "Shukla",   "Brahma",    "Indra",     "Vaidhriti"};

const std::array<const char*, 11> karana_names = {
    "Bava",    "Balava",      "Kaulava", "Taitila", "Gara", "Vanija", "Vishti",
    "Shakuni", "Chatushpada", "Naga",    "Kimstughna"};

const char* thithi_name(int number) {
    if (number < 1 || number > 30) return "";
    // Must come before the remainder: (30 - 1) % 15 is 14, which would name the new moon Pournami.
    if (number == 30) return amavaasai_name;
    return thithi_names[static_cast<std::size_t>((number - 1) % 15)];
}

int thithi_paksha_index(int number) { return number <= 15 ? 1 : 0; }

const char* karana_name(int number) {
    if (number < 1 || number > 60) return "";
    if (number == 1) return karana_names[10];
    // Numbers 58 to 60 land on entries 7 to 9, Shakuni to Naga.
    if (number >= 58) return karana_names[static_cast<std::size_t>(number - 58 + 7)];
    // Number 2 gives entry 0, Bava; 57 gives 55 % 7 = 6, Vishti, so the seven run through exactly
    // eight times.
    return karana_names[static_cast<std::size_t>((number - 2) % 7)];
}

}  // namespace velor
