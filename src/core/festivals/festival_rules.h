#pragma once
#include <array>
#include <cstddef>

namespace velor {

// The instant of a date that decides which limb a festival keeps.
enum class DecidingMoment {
    sunrise,    // SR
    midday,     // (SR + SS) / 2
    madhyahna,  // the period SR + 2 L/5 to SR + 3 L/5 (L = SS - SR)
    sunset,     // SS
    evening,    // SS + N/5, the end of the pradosha (N = NSR - SS)
    nishita,    // SS + N/2
    arunodaya,  // SR - 2 N'/15 (N' the night that ends at SR)
    moonrise,   // the date's moonrise; a date without one has no moment
};

// What a festival is fixed by.
enum class FestivalKind {
    thithi,      // a thithi occurrence, in the lunation of `month` (0: every one)
    nakshatra,   // a nakshatra occurrence; with a Tamil month, the one nearest
                 // that month's Pournami day; without, every occurrence
    solar_day,   // a day of a Tamil month (day 0: the day before day 1)
    same_as,     // the date of another festival of the table
    in_solar_month,  // the dates of another festival that fall in a Tamil month
};

// Which date wins when the limb prevails at the moment of two dates.
enum class TieBreak { earlier, later };

// One festival or vratha day as a descriptor: what decides its date.
struct FestivalRule {
    const char* name;
    bool major;           // an annual festival (--festivals major)
    FestivalKind kind;
    int month;            // amanta 1-12 for thithis, Tamil 1-12 otherwise; 0 any
    int limb;             // thithi 1-30 or nakshatra 1-27 or Tamil day; for same_as
                          // and in_solar_month the index of the other rule
    DecidingMoment moment;
    TieBreak tie;
};

// The table of the annual festivals then the monthly vratha days, in the
// order the outputs list them. Source: the almanac's calendar rules,
// sections 4.2 and 4.3. The annual lunar ones are kept in nija months only;
// Masa Sivarathri gives way to Maha Shivaratri in nija Magha.
inline constexpr int festival_count = 29;
extern const std::array<FestivalRule, festival_count> festival_rules;

// The index in festival_rules of the rules other rules refer to.
inline constexpr int maha_shivaratri_rule = 5;
inline constexpr int masa_sivarathri_rule = 26;

// Which festivals a calendar shows: all, or the annual ones alone.
enum class FestivalChoice { all, major };

// Whether the rule (an index into festival_rules) is shown under the choice.
inline bool festival_shown(int rule, FestivalChoice choice) {
    return choice == FestivalChoice::all || festival_rules[static_cast<std::size_t>(rule)].major;
}

}  // namespace velor
