/*
 * Checks the layout and wording of the printed marriage-matching texts. Both tests fill a
 * MatchReading by hand, take its result from match_stars and pass it to match_text. One runs
 * through the pairs of stars and padas and measures each text with widest_line, as it does the
 * table for each girl's star; the other looks for exact lines in a single text.
 */
#include "text/match_text.h"

#include <gtest/gtest.h>

#include <string>

#include "matching/match.h"

namespace velor {
namespace {

using namespace matching;

// The longest line of a text, in columns (the texts are ASCII).
std::size_t widest_line(const std::string& text) {
    std::size_t widest = 0, start = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', start)) {
        widest = std::max(widest, at - start);
        start = at + 1;
    }
    // A last line without a line feed would not have been measured, so this check also guards the
    // width returned.
    EXPECT_EQ(start, text.size()) << "the text ends in a line feed";
    return widest;
}

TEST(MatchText, EveryPairAndTableFitsEightyColumns) {
    std::size_t widest = 0;
    for (int g = 1; g <= star_count; ++g) {
        for (int gp = 1; gp <= 4; ++gp) {
            const MatchStar girl{g, gp};
            for (int b = 1; b <= star_count; ++b) {
                for (int bp = 1; bp <= 4; ++bp) {
                    MatchReading r;
                    // The remainders keep the first two arguments within 0 to 11 while they vary
                    // with the pair.
                    r.girl = MatchPerson{girl, true, chevvai_dosham(b % 12, g % 12, 3, 7)};
                    r.boy = MatchPerson{MatchStar{b, bp}, true, chevvai_dosham(11, 0, 1, 2)};
                    r.match = match_stars(girl, r.boy.star);
                    r.ayanamsa = "user:2000-01-01:23.85";
                    widest = std::max(widest, widest_line(match_text(r)));
                }
            }
            widest = std::max(widest, widest_line(match_table_text(girl, match_table(girl))));
        }
    }
    EXPECT_LE(widest, 80u);
}

TEST(MatchText, AMatchByStarNamesBothAndTheConventions) {
    MatchReading r;
    // Pada 0 means that none is given: the girl's line shows the star and sign alone, while the
    // boy's names pada 2.
    r.girl.star = {1, 0};
    r.boy.star = {4, 2};
    r.match = match_stars(r.girl.star, r.boy.star);
    const std::string text = match_text(r);
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix.
    EXPECT_EQ(text.rfind("Porutham (marriage matching)\nGirl  Aswini, Mesham\n"
                         "Boy   Rohini, pada 2, Vrishabham\n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("\nDinam           matched      count 4\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nMatched 6.5 of 10 (a medium counts half): acceptable\n"),
              std::string::npos);
    EXPECT_NE(text.find("\nTotal                       23.5    36\n"), std::string::npos);
    EXPECT_EQ(text.find("Chevvai dosham:"), std::string::npos) << "no birth, no Chevvai lines";
    EXPECT_NE(text.find("\nConventions: counted girl to boy;"), std::string::npos);
}

}  // namespace
}  // namespace velor
