#pragma once
#include <string>
#include <string_view>

#include "matching/match.h"

namespace velor::matching {

// The accepted form of a star, as the messages name it.
inline constexpr const char* star_form =
    "a star 1-27 or its name (Aswini to Revathi), optionally :PADA 1-4, e.g. rohini:2";

// What a star's text gives: the star and pada (0 when not given), or the
// problem, one sentence without the option's name.
struct StarEntry {
    MatchStar value{};
    std::string problem;  // empty when the text was accepted
};

// A star as the matching takes it: its number 1 to 27 (one or two digits)
// or its name as the program spells it, in any case, blanks around it
// ignored; optionally ":PADA" with PADA 1 to 4. A star of two signs needs
// its pada; the problem then names the pada choices with their signs
// ("Karthikai lies in two signs: give Karthikai:1 (Mesham) or Karthikai:2
// to :4 (Vrishabham)").
StarEntry parse_star(std::string_view text);

// The pada choices of a star of two signs, as that message words them:
// "Karthikai:1 (Mesham) or Karthikai:2 to :4 (Vrishabham)".
std::string pada_choices(int star);

}  // namespace velor::matching
