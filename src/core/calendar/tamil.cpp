/*
 * Supplies the Tamil solar calendar as data, month lengths and names, and leaves the date
 * arithmetic to the shared breakdown, which walks the table to turn a DayTime into year, month and
 * day.
 */
#include "calendar/tamil.h"

#include "base/exact_arithmetic.h"

namespace velor {

// The breakdown subtracts these lengths with no bounds check, and up to 1460 days can remain, so a
// total below 1461 would run it past the last entry. The third row gains its extra day in the last
// three months: 30, 29, 31 against the second row's 29, 30, 30.
const CalendarScheme tamil_scheme{
    1826474,
    {
        31, 31, 32, 31, 31, 31, 30, 29, 29, 30, 30, 30,  // 365
        31, 32, 31, 32, 31, 30, 30, 30, 29, 29, 30, 30,  // 365
        31, 32, 31, 32, 31, 30, 30, 30, 29, 30, 29, 31,  // 366
        31, 31, 32, 31, 31, 31, 30, 29, 29, 30, 30, 30,  // 365
    }};

// Indexed from 0, while a date's month counts from 1.
const std::array<const char*, 12> tamil_month_names = {
    "Chitthirai", "Vaikaasi", "Aani",        "Aadi",      "Aavani", "Purattasi",
    "Aippasi",    "Kaartthikai", "Maargazhi", "Thai",      "Maasi",  "Panguni"};

const std::array<const char*, 60> year_names = {
    "Prabava",    "Vibava",      "Sukla",        "Promodooda", "Projotha",   "Angirasa",
    "Srimuka",    "Bhava",       "Yuva",         "Dhatu",      "Esvara",     "Vegudha",
    "Pramadhi",   "Vikrama",     "Vishu",        "Chitabanu",  "Subanu",     "DharaNa",
    "Parthiba",   "Viya",        "Sarvajit",     "Sarvadhari", "Virodhi",    "Vikrudhi",
    "Kara",       "Nandhana",    "Vijaya",       "Jaya",       "Manmadha",   "Dhurmuki",
    "EviLam",     "ViLambi",     "Vikari",       "Saarvari",   "Bilava",     "Subakritu",
    "Sobakrithi", "Krodhi",      "Visvaavasu",   "Paraabava",  "Pilavanga",  "Keelaka",
    "Sowmiya",    "SaadharaNa",  "Virodhaki",    "Paridhaabi", "Pramaadheesa", "Aananda",
    "Raakshasa",  "NaLa",        "PingaLa",      "KaaLayukti", "Sidhaartha", "Rowdhri",
    "Dhunmati",   "Dhundhubi",   "Rudrothkari",  "raktaakshi", "Krodhana",   "Akshaya"};

CalendarTime day_time_to_tamil(DayTime t) { return break_down_day_time(t, tamil_scheme); }

int year_name_index(int tamil_year) {
    // Year -13 gives -1, which becomes 59, the entry before year -12's 0.
    const int r = (tamil_year + 12) % 60;  // (-60, 60), sign of the dividend
    // Only years below -12 (before 3113 BC April 12) make r negative.
    return r < 0 ? r + 60 : r;
}

}  // namespace velor
