#include "festivals/festival_rules.h"

namespace velor {
namespace {

using K = FestivalKind;
using M = DecidingMoment;
using T = TieBreak;

}  // namespace

// Thithi numbers 1-30 (16-30 the krishna paksham), nakshatras 1-27, amanta
// months 1 Chaitra to 12 Phalguna, Tamil months 1 Chithirai to 12 Panguni.
const std::array<FestivalRule, festival_count> festival_rules = {{
    {"Bhogi", true, K::solar_day, 10, 0, M::sunrise, T::earlier},
    {"Thai Pongal", true, K::solar_day, 10, 1, M::sunrise, T::earlier},
    {"Mattu Pongal", true, K::solar_day, 10, 2, M::sunrise, T::earlier},
    {"Thaipusam", true, K::nakshatra, 10, 8, M::midday, T::earlier},
    {"Maasi Magam", true, K::nakshatra, 11, 10, M::midday, T::earlier},
    {"Maha Shivaratri", true, K::thithi, 11, 29, M::nishita, T::earlier},
    {"Panguni Uthiram", true, K::nakshatra, 12, 12, M::midday, T::earlier},
    {"Tamil New Year", true, K::solar_day, 1, 1, M::sunrise, T::earlier},
    {"Vaikasi Visakam", true, K::nakshatra, 2, 16, M::midday, T::earlier},
    {"Aadi Perukku", true, K::solar_day, 4, 18, M::sunrise, T::earlier},
    {"Krishna Jayanthi", true, K::thithi, 5, 23, M::evening, T::earlier},
    {"Vinayaka Chathurthi", true, K::thithi, 6, 4, M::madhyahna, T::earlier},
    {"Navaratri begins", true, K::thithi, 7, 1, M::sunrise, T::earlier},
    {"Saraswati Puja", true, K::thithi, 7, 9, M::midday, T::earlier},
    {"Ayudha Puja", true, K::same_as, 0, 13, M::midday, T::earlier},
    {"Vijayadasami", true, K::thithi, 7, 10, M::midday, T::earlier},
    {"Deepavali", true, K::thithi, 7, 29, M::arunodaya, T::earlier},
    {"Karthigai Deepam", true, K::nakshatra, 8, 3, M::sunset, T::earlier},
    // The shukla Ekadasi (the Ekadasi row below, thithi 11) whose date is in
    // Margazhi.
    {"Vaikunta Ekadasi", true, K::in_solar_month, 9, 21, M::sunrise, T::later},
    {"Amavasai", false, K::thithi, 0, 30, M::midday, T::earlier},
    {"Pournami", false, K::thithi, 0, 15, M::midday, T::earlier},
    {"Ekadasi", false, K::thithi, 0, 11, M::sunrise, T::later},
    {"Ekadasi", false, K::thithi, 0, 26, M::sunrise, T::later},
    {"Pradosham", false, K::thithi, 0, 13, M::sunset, T::later},
    {"Pradosham", false, K::thithi, 0, 28, M::sunset, T::later},
    {"Sankatahara Chathurthi", false, K::thithi, 0, 19, M::moonrise, T::earlier},
    {"Masa Sivarathri", false, K::thithi, 0, 29, M::nishita, T::earlier},
    {"Shashti", false, K::thithi, 0, 6, M::sunrise, T::earlier},
    {"Krithigai", false, K::nakshatra, 0, 3, M::sunset, T::earlier},
}};

}  // namespace velor
