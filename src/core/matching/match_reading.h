#pragma once
#include <string_view>

#include "matching/chevvai.h"
#include "matching/match.h"

namespace velor::matching {

// One person of a match as the outputs show them: the star and pada, and
// whether they came from birth data, with that horoscope's Chevvai dosham.
struct MatchPerson {
    MatchStar star{};
    bool by_birth = false;
    ChevvaiDosham chevvai{};  // by_birth only
};

// A match with what the outputs name beside it: both persons and the
// zodiac the births were cast in (empty when neither came from a birth).
struct MatchReading {
    MatchPerson girl{};
    MatchPerson boy{};
    StarMatch match{};
    std::string_view ayanamsa;
};

// One choice of the matching's conventions (the rules' section 8): its
// JSON member and the text that names the choice taken.
struct Convention {
    std::string_view key;
    std::string_view taken;
};

// The choices, in the order of the rules' table; the houses of Chevvai
// dosham are chevvai_houses.
inline constexpr Convention conventions[] = {
    {"counting", "girl to boy, inclusive"},
    {"dinam", "counts 2 4 6 8 9 11 13 15 18 20 24 26 matched; the same star graded by star"},
    {"same_star", "a Dinam rule only; Rajju still applies"},
    {"ganam", "deva-manushya matched; girl deva with boy rakshasa medium"},
    {"stree_deergham", "14 or more matched, 8 to 13 medium"},
    {"yoni", "seven enemy pairs rejected, sexes not scored"},
    {"rasi", "2, 6, 8, 12 rejected; 7th rejected for Katakam-Makaram and Simham-Kumbham"},
    {"rasi_athipathi",
     "natural friendship, both views: mutual friends matched, any enmity not matched, else "
     "medium"},
    {"vasyam", "boy's sign vasya to the girl's"},
    {"rajju", "same body part rejected, direction not used"},
    {"verdict", "rajju and vedhai essential; 8 or more excellent, 6 or more acceptable"},
    {"ashtakoota_tables",
     "Vashya 5x5 with 0.5 cells; Yoni horse-deer 3; Gana rakshasa boy with deva girl 0; "
     "Graha Maitri 5, 4, 3, 1, 0.5, 0"},
    {"ashtakoota_exceptions", "none applied"},
    {"half_signs", "a pada goes with the half of its sign it begins in"},
    {"chevvai_cancellation", "none"},
};

// The line of text that names the conventions.
inline constexpr std::string_view conventions_line =
    "Conventions: counted girl to boy; Rajju and Vedhai essential; no koota\n"
    "exceptions; Chevvai houses 2 4 7 8 12, no cancellation (doc/matching.md).";

}  // namespace velor::matching
