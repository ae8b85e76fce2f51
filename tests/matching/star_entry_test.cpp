/*
 * Checks how a typed star, given as a number or a name with an optional pada after a colon, is
 * turned into a star and pada by parse_star. Success is an empty problem text, and the value is
 * read just in that case. Otherwise the text must tell the user what to write instead, either the
 * general form or, for a star lying in two signs, its own choices.
 */
#include <gtest/gtest.h>

#include <string>

#include "matching/star_entry.h"

namespace velor::matching {
namespace {

TEST(StarEntry, NumbersAndNamesInAnyCase) {
    struct Case {
        const char* text;
        int star, pada;
    };
    const Case cases[] = {
        {"4", 4, 0},          {"rohini", 4, 0},     {"ROHINI:2", 4, 2},  {"14:3", 14, 3},
        {" Revathi ", 27, 0}, {"aayilyam", 9, 0},   {"27:4", 27, 4},     {"1", 1, 0},
        {"kArThIkAi:1", 3, 1}, {"03:2", 3, 2},      {"Poorattadhi : 4", 25, 4},
    };
    // A pada left out comes back as 0, the value the matching code takes for "not given".
    for (const Case& c : cases) {
        const StarEntry e = parse_star(c.text);
        EXPECT_EQ(e.problem, "") << c.text;
        EXPECT_EQ(e.value.star, c.star) << c.text;
        EXPECT_EQ(e.value.pada, c.pada) << c.text;
    }
}

TEST(StarEntry, BadTextsNameTheAcceptedForm) {
    const char* const bad[] = {"0", "28", "100", "rohin", "", "  ", "4:5", "4:0", "4:", "4:1:2",
                               "rohini::2", "-1", "4.5", "rohini:12"};
    for (const char* text : bad) {
        const StarEntry e = parse_star(text);
        EXPECT_NE(e.problem.find(star_form), std::string::npos) << "'" << text << "': " << e.problem;
    }
}

TEST(StarEntry, AStarOfTwoSignsNeedsItsPada) {
    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"3", "Karthikai lies in two signs: give Karthikai:1 (Mesham) or Karthikai:2 to :4 "
              "(Vrishabham)"},
        {"mrugasirsham", "Mrugasirsham lies in two signs: give Mrugasirsham:1 to :2 (Vrishabham) "
                         "or Mrugasirsham:3 to :4 (Mithunam)"},
        {"25", "Poorattadhi lies in two signs: give Poorattadhi:1 to :3 (Kumbham) or "
               "Poorattadhi:4 (Meenam)"},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_star(c.text).problem, c.problem);
    // The nine stars split between two signs, each refused when its bare number is given.
    for (const int star : {3, 5, 7, 12, 14, 16, 21, 23, 25})
        EXPECT_FALSE(parse_star(std::to_string(star)).problem.empty()) << star;
}

}  // namespace
}  // namespace velor::matching
