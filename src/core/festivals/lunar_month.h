#pragma once
#include <cstdint>
#include <vector>

#include "reckoning/ayanamsa_choice.h"

namespace velor {

// The amanta month names, Chaitra (1) to Phalguna (12), and their Tamil
// forms, Chithirai to Panguni.
const char* lunar_month_name(int number);
const char* lunar_month_tamil_name(int number);

// The first new moon after `from` (UT seconds): the first second at which
// the Moon's elongation from the Sun (the apparent longitudes of both, as
// the thithis count it) has passed a whole turn; the end of thithi 30.
std::int64_t new_moon_after(std::int64_t from, const AyanamsaChoice& choice);

// One amanta lunation: new moon to new moon, named by the sankranti inside
// it in the zodiac of the choice: number = (sign of the Sun at its first new
// moon, Mesha 0, + 1) mod 12 + 1; adhika when no sankranti falls inside (the
// Sun is in one sign at both new moons), which takes the number of the month
// after it; kshaya when two fall inside (named after the first).
struct Lunation {
    std::int64_t start = 0;  // the new moon that begins it
    std::int64_t end = 0;    // the next new moon
    int number = 1;          // 1 Chaitra to 12 Phalguna
    bool adhika = false;
    bool kshaya = false;
};

// Every lunation that overlaps [from, to), in time order.
std::vector<Lunation> lunations_between(std::int64_t from, std::int64_t to,
                                        const AyanamsaChoice& choice);

// A day's lunar month in both systems: the amanta lunation holding the day's
// sunrise, and the purnimanta month, which in the krishna paksham (thithi 16
// to 30 at sunrise) is the next amanta number (12 is followed by 1), except
// within an adhika lunation, which keeps its number in both halves.
struct LunarMonth {
    int amanta = 1;
    int purnimanta = 1;
    bool adhika = false;
};
LunarMonth lunar_month_of(const Lunation& lunation, int thithi_at_sunrise);

}  // namespace velor
