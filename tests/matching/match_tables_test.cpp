// The program's matching tables against the rules document's tables read as
// text, and the published statements the rules were checked against.
#include <gtest/gtest.h>

#include <string>

#include "matching/match.h"
#include "matching/match_names.h"
#include "support/matching_rules.h"

namespace velor::matching {
namespace {

using test_support::RulesReading;

// The reading lives until the program ends, so the row references the tests take from it stay
// valid.
const RulesReading& rules() {
    static const RulesReading reading;
    return reading;
}

// "foot (ascending)" as table 2.1 writes it, "foot, ascending".
std::string rules_rajju(const StarTraits& t) {
    // Takes out the space and the brackets. For "foot (ascending)", 16 characters with the match
    // at 4, the tail starts at 6 and has 16 - 4 - 3 = 9 characters, "ascending". A name without a
    // bracket is returned unchanged.
    std::string text = rajju_name(t);
    const std::size_t open = text.find(" (");
    if (open != std::string::npos) text = text.substr(0, open) + ", " + text.substr(open + 2, text.size() - open - 3);
    return text;
}

TEST(MatchTables, StarsAsTable21) {
    for (int star = 1; star <= star_count; ++star) {
        // Star numbers start at 1 and both tables at 0. The columns used below are name, signs,
        // gana, animal, rajju and nadi, in that order, so a change in the layout of the document's
        // table has to be followed here.
        const auto& row = rules().stars[static_cast<std::size_t>(star - 1)];
        const StarTraits& t = star_traits[static_cast<std::size_t>(star - 1)];
        SCOPED_TRACE(row[0]);
        EXPECT_EQ(std::string(star_name(star)), row[0]);
        EXPECT_EQ(std::string(gana_name(t.gana)), row[2]);
        EXPECT_EQ(yoni_name(t), row[3]);
        EXPECT_EQ(rules_rajju(t), row[4]);
        EXPECT_EQ(std::string(nadi_name(t.nadi)), row[5]);
        for (int pada = 1; pada <= 4; ++pada)
            EXPECT_EQ(star_sign(star, pada), rules().sign_of(star, pada)) << "pada " << pada;
        // The document's sign column mentions "pada" just where a star is split between signs, so
        // the word itself tells whether a pada has to be given.
        EXPECT_EQ(star_pada_needed(star), row[1].find("pada") != std::string::npos);
    }
}

// Checks the star table against the repeating patterns and not the document's rows, so a slip made
// in both the program and the document still shows.
TEST(MatchTables, StarPatternsOfSection21) {
    // The rajju runs foot, thigh, navel, neck up, head, neck, navel, thigh,
    // foot down over each nine stars; the nadi repeats every six.
    const RajjuPart parts[9] = {RajjuPart::foot, RajjuPart::thigh, RajjuPart::navel,
                                RajjuPart::neck, RajjuPart::head,  RajjuPart::neck,
                                RajjuPart::navel, RajjuPart::thigh, RajjuPart::foot};
    const Nadi nadis[6] = {Nadi::adi, Nadi::madhya, Nadi::antya, Nadi::antya, Nadi::madhya, Nadi::adi};
    for (int i = 0; i < star_count; ++i) {
        EXPECT_EQ(star_traits[i].rajju, parts[i % 9]) << "star " << i + 1;
        // Positions 0 to 3 of each nine go up and 5 to 8 come down. Position 4 is the head, the
        // turning point, which has no direction; that is star 5, 14 and 23.
        EXPECT_EQ(star_traits[i].way, i % 9 < 4 ? RajjuWay::ascending
                                      : i % 9 == 4 ? RajjuWay::none
                                                   : RajjuWay::descending)
            << "star " << i + 1;
        EXPECT_EQ(star_traits[i].nadi, nadis[i % 6]) << "star " << i + 1;
    }
    // Twelve signs of nine padas have twelve boundaries round the circle. One in three falls on a
    // multiple of 36 padas, between two stars, which leaves nine stars cut in two.
    int two_signs = 0;
    for (int star = 1; star <= star_count; ++star) two_signs += star_pada_needed(star) ? 1 : 0;
    EXPECT_EQ(two_signs, 9);
}

TEST(MatchTables, SignsAsTable22) {
    for (int sign = 1; sign <= sign_count; ++sign) {
        const auto& row = rules().signs[static_cast<std::size_t>(sign - 1)];
        const SignTraits& t = sign_traits[static_cast<std::size_t>(sign - 1)];
        SCOPED_TRACE(row[0]);
        EXPECT_EQ(std::string(sign_name(sign)), row[0]);
        EXPECT_EQ(std::string(planet_name(t.lord)), row[1]);
        EXPECT_EQ(std::string(varna_name(t.varna)), row[2]);
        // vasya_signs is a set of bits, one for each sign. Testing all twelve, and not just those
        // the document lists, also finds a bit that is set by mistake.
        for (int other = 1; other <= sign_count; ++other)
            EXPECT_EQ((t.vasya_signs & sign_bit(other)) != 0, rules().vasya(sign, other)) << other;
    }
    // The vashya class of every pada, the half signs included.
    for (int star = 1; star <= star_count; ++star)
        for (int pada = 1; pada <= 4; ++pada)
            EXPECT_EQ(std::string(vashya_class_name(star_vashya_class(star, pada))),
                      rules().vashya_class(star, pada))
                << star << ":" << pada;
}

// Planet and rules_lords must have the same order, since one index is used for both. Both orders
// of a pair are compared, and each lord with itself. The program holds the score in halves, so 5
// points are stored as 10.
TEST(MatchTables, LordPairsAsTheWrittenOutTable) {
    for (int a = 0; a < planet_count; ++a)
        for (int b = 0; b < planet_count; ++b)
            EXPECT_EQ(lords_pair_halves(Planet(a), Planet(b)) / 2.0,
                      rules().lord_score(test_support::rules_lords[a], test_support::rules_lords[b]))
                << test_support::rules_lords[a] << " and " << test_support::rules_lords[b];
}

// Symmetry means that girl and boy can be swapped in the yoni and vashya lookups without changing
// the points. A zero must stand exactly where two animals are enemies, so the yoni koota and the
// enemy test behind the yoni porutham cannot drift apart.
TEST(MatchTables, KootaTablesSymmetricWithTheirZerosWhereTheRulesPutThem) {
    for (int a = 0; a < animal_count; ++a) {
        for (int b = 0; b < animal_count; ++b) {
            EXPECT_EQ(yoni_points[a][b], yoni_points[b][a]) << a << " " << b;
            EXPECT_EQ(yoni_points[a][b] == 0, enemy_yonis(Animal(a), Animal(b))) << a << " " << b;
        }
        // The same animal on both sides earns the full four points, stored here as whole points,
        // unlike the vashya table's halves.
        EXPECT_EQ(yoni_points[a][a], 4);
    }
    for (int a = 0; a < vashya_class_count; ++a)
        for (int b = 0; b < vashya_class_count; ++b)
            EXPECT_EQ(vashya_halves[a][b], vashya_halves[b][a]);
    // Runs over ordered pairs, a star with itself included, so a pair entered in one direction
    // alone is found.
    for (int a = 1; a <= star_count; ++a)
        for (int b = 1; b <= star_count; ++b)
            EXPECT_EQ(vedha_pair(a, b), rules().vedha(a, b)) << a << " " << b;
}

// Section 9: the published statements. `agrees` false marks the two the
// rules depart from, which must still differ.
struct Statement {
    const char* source;
    MatchStar girl;
    MatchStar boy;
    PoruthamKind kind;
    // What the source says, which is not what the program should return when `agrees` is false.
    Result published;
    bool agrees;
};

TEST(MatchTables, PublishedStatements) {
    // The counts in the texts are inclusive and run from the girl's star: from 27 to 6 is -21,
    // plus 27 is 6, and one more makes the 7th star. The two rows that depart both have a deva
    // girl and a rakshasa boy. One source calls that good and another bad, while the rules make it
    // medium, which differs from both.
    const Statement statements[] = {
        {"marriage-matching-astrology: Aswini-Rohini, 4th star, Dina matches", {1, 0}, {4, 0},
         PoruthamKind::dinam, Result::matched, true},
        {"same: Revathi-Thiruvadhirai, 7th star, no Dina", {27, 0}, {6, 0}, PoruthamKind::dinam,
         Result::not_matched, true},
        {"same: Chittirai-Thiruvonam, 9th star, no Mahendra", {14, 1}, {22, 0},
         PoruthamKind::mahendram, Result::not_matched, true},
        {"same: girl Karthikai, boy Aswini, to be avoided", {3, 1}, {1, 0}, PoruthamKind::ganam,
         Result::not_matched, true},
        {"same: girl Aswini, boy Karthikai, to be avoided (medium here)", {1, 0}, {3, 1},
         PoruthamKind::ganam, Result::not_matched, false},
        {"astrosiva.in: Aswini-Punarpoosam, Mahendram holds", {1, 0}, {7, 1},
         PoruthamKind::mahendram, Result::matched, true},
        {"manakkalayyampet: girl manushya (Bharani), boy rakshasa (Magam) wrong", {2, 0}, {10, 0},
         PoruthamKind::ganam, Result::not_matched, true},
        {"same: girl rakshasa (Magam), boy deva (Aswini) wrong", {10, 0}, {1, 0},
         PoruthamKind::ganam, Result::not_matched, true},
        {"same: girl rakshasa (Magam), boy manushya (Bharani) wrong", {10, 0}, {2, 0},
         PoruthamKind::ganam, Result::not_matched, true},
        {"same: girl deva (Aswini), boy manushya (Bharani) good", {1, 0}, {2, 0},
         PoruthamKind::ganam, Result::matched, true},
        {"same: girl manushya (Bharani), boy deva (Aswini) good", {2, 0}, {1, 0},
         PoruthamKind::ganam, Result::matched, true},
        {"same: girl deva (Aswini), boy rakshasa (Magam) good (medium here)", {1, 0}, {10, 0},
         PoruthamKind::ganam, Result::matched, false},
        {"tamilhoroscope.in: Aswini-Keyttaai vethai", {1, 0}, {18, 0}, PoruthamKind::vedhai,
         Result::not_matched, true},
        {"tamilhoroscope.in: Astham-Sadayam vethai", {13, 0}, {24, 0}, PoruthamKind::vedhai,
         Result::not_matched, true},
        {"tamilhoroscope.in: Utthiram-Poorattadhi vethai", {12, 2}, {25, 1}, PoruthamKind::vedhai,
         Result::not_matched, true},
        {"tamilhoroscope.in: Aswini and Magam, both foot (ascending)", {1, 0}, {10, 0},
         PoruthamKind::rajju, Result::not_matched, true},
        {"prokerala/raajayogam: 6th sign not matching (Mesham-Kanya)", {1, 0}, {13, 0},
         PoruthamKind::rasi, Result::not_matched, true},
        {"same: 7th sign best (Mesham-Thula)", {1, 0}, {15, 0}, PoruthamKind::rasi,
         Result::matched, true},
        {"same: 7th except Katakam-Makaram", {8, 0}, {22, 0}, PoruthamKind::rasi,
         Result::not_matched, true},
        {"same: 7th except Simham-Kumbham", {24, 0}, {10, 0}, PoruthamKind::rasi,
         Result::not_matched, true},
        {"poorvapunya.com: over 13 good (count 14)", {1, 0}, {14, 1},
         PoruthamKind::stree_deergham, Result::matched, true},
        {"same: more than 7, less than 13 medium (count 10)", {1, 0}, {10, 0},
         PoruthamKind::stree_deergham, Result::medium, true},
        {"swamydharisanam/futuresamachar: same star Rohini good", {4, 1}, {4, 3},
         PoruthamKind::dinam, Result::matched, true},
        {"same: same star Aswini middling", {1, 0}, {1, 0}, PoruthamKind::dinam, Result::medium,
         true},
        {"same: same star Bharani bad", {2, 0}, {2, 0}, PoruthamKind::dinam, Result::not_matched,
         true},
    };
    for (const Statement& s : statements) {
        const Result got = porutham_result(s.kind, s.girl, s.boy);
        if (s.agrees) {
            EXPECT_EQ(got, s.published) << s.source << ": expected " << result_key(s.published)
                                        << ", got " << result_key(got);
        } else {
            // Also a check: if a change to the rules brought the result into line with the source,
            // this would fail, and the row's flag would have to be changed with it.
            EXPECT_NE(got, s.published) << s.source << ": the rules depart from it";
        }
    }
    // Kept apart from Statement because a koota gives points and not a Result. The points are
    // whole points as the sources print them.
    struct KootaStatement {
        const char* source;
        MatchStar girl, boy;
        KootaKind kind;
        double points;
    };
    // Some sources name the boy first, but the entries stay girl, then boy. "Male Aswini, female
    // Karthikai" is therefore written {3, 1}, {1, 0}. The order matters most for gana, where
    // exchanging the two can change the points.
    const KootaStatement kootas[] = {
        {"sriramgurujala.com: bride Aswini, groom Visakam, Taras 1 and 7, 1.5", {1, 0}, {16, 1},
         KootaKind::tara, 1.5},
        {"astrologerpanditji.com: male Aswini, female Karthikai, Taras 3 and 8, 1.5", {3, 1},
         {1, 0}, KootaKind::tara, 1.5},
        {"astrolaabh.in: boy deva (Aswini), girl manushya (Bharani), 5", {2, 0}, {1, 0},
         KootaKind::gana, 5},
        {"same: boy rakshasa (Magam), girl deva (Aswini), 0", {1, 0}, {10, 0}, KootaKind::gana, 0},
        {"same: boy rakshasa (Magam), girl manushya (Bharani), 0", {2, 0}, {10, 0},
         KootaKind::gana, 0},
        {"saravali.de: Rasi koota 7 for the 3rd sign (Mesham-Mithunam)", {1, 0}, {6, 0},
         KootaKind::bhakoot, 7},
        {"same: 0 for the 5th (Mesham-Simham)", {1, 0}, {10, 0}, KootaKind::bhakoot, 0},
        {"same: 7 for the 7th (Mesham-Thula)", {1, 0}, {15, 0}, KootaKind::bhakoot, 7},
        {"same: 0 for the 12th (Mesham-Meenam)", {1, 0}, {26, 0}, KootaKind::bhakoot, 0},
    };
    for (const KootaStatement& s : kootas) {
        // koota_halves returns doubled points, so a tara of 1.5 arrives as 3. Halving in floating
        // point keeps the half that an integer division would drop.
        const double got = koota_halves(s.kind, s.girl, s.boy) / 2.0;
        EXPECT_EQ(got, s.points) << s.source << ": expected " << s.points << ", got " << got;
    }
}

}  // namespace
}  // namespace velor::matching
