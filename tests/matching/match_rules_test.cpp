// Every (star, pada) pair matched against the rules as their document words
// them, read from the document's tables as text (tests/support/
// matching_rules.h): the ten poruthams, the count, the verdict, the eight
// kootas and their total.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "matching/match.h"
#include "matching/match_names.h"
#include "support/matching_rules.h"

namespace velor::matching {
namespace {

using test_support::RulesReading;

// Built on the first call and shared by the reference functions below, so the tables are set up
// once for the whole run.
const RulesReading& rules() {
    static const RulesReading reading;
    return reading;
}

// Counts inclusively round a circle of n, so a place counted from itself is 1, not 0. Adding n
// before the second remainder keeps a backward step positive: from 27 to 1 with n = 27 is -26,
// then 1, then a count of 2.
int count_of(int from, int to, int n) { return ((to - from) % n + n) % n + 1; }

// Section 3, word for word; "matched", "medium" or "not_matched".
std::string dinam(int girl, int boy) {
    const int c = count_of(girl, boy, 27);
    // A count of 1 means both have the same star. The result then depends on which star it is, and
    // the girl's number serves for both.
    if (c == 1) {
        const std::set<int> good = {4, 6, 8, 10, 13, 16, 22, 26, 27};
        const std::set<int> middling = {1, 3, 5, 7, 11, 12, 14, 17, 20, 21};
        return good.count(girl) ? "matched" : middling.count(girl) ? "medium" : "not_matched";
    }
    const std::set<int> good = {2, 4, 6, 8, 9, 11, 13, 15, 18, 20, 24, 26};
    return good.count(c) ? "matched" : "not_matched";
}

// The order of the arguments matters: a deva girl with a rakshasa boy is medium, while a rakshasa
// girl with a deva boy is not matched.
std::string ganam(const std::string& g, const std::string& b) {
    if (g == b) return "matched";
    if ((g == "deva" && b == "manushya") || (g == "manushya" && b == "deva")) return "matched";
    if (g == "deva" && b == "rakshasa") return "medium";
    return "not_matched";
}

// The case numbers must follow the order of PoruthamKind, because the test below casts the same k
// to that type to name a failure and indexes the program's results with it.
std::string reference_porutham(int k, MatchStar girl, MatchStar boy) {
    const RulesReading& t = rules();
    const int c = count_of(girl.star, boy.star, 27);
    // Pada 0 means that none was given. The list of pairs has it just for stars that
    // star_pada_needed lets through without one, so the first pada can stand for the star's sign.
    const int gs = t.sign_of(girl.star, girl.pada == 0 ? 1 : girl.pada);
    const int bs = t.sign_of(boy.star, boy.pada == 0 ? 1 : boy.pada);
    const int r = count_of(gs, bs, 12);
    const auto yes = [](bool good) { return std::string(good ? "matched" : "not_matched"); };
    switch (k) {
        case 0: return dinam(girl.star, boy.star);
        case 1: return ganam(t.gana(girl.star), t.gana(boy.star));
        case 2: return yes(std::set<int>{4, 7, 10, 13, 16, 19, 22, 25}.count(c) == 1);
        // Counted from the girl's star to the boy's: 14 and up is matched, 8 to 13 is medium, and
        // 7 or less is not matched.
        case 3: return c >= 14 ? "matched" : c >= 8 ? "medium" : "not_matched";
        case 4: return yes(!t.enemies(t.animal(girl.star), t.animal(boy.star)));
        case 5: {
            if (r == 2 || r == 6 || r == 8 || r == 12) return "not_matched";
            // Sets inside a set make each pair unordered, so Makaram to Katakam is caught as well
            // as Katakam to Makaram. The sign numbers start at 1 and the rows at 0, hence the
            // subtraction in the lookup.
            const std::set<std::set<std::string>> bad_sevenths = {{"Katakam", "Makaram"},
                                                                  {"Simham", "Kumbham"}};
            if (r == 7 && bad_sevenths.count({t.signs[gs - 1][0], t.signs[bs - 1][0]}))
                return "not_matched";
            return "matched";
        }
        case 6: {
            const double score = t.lord_score(t.lord(gs), t.lord(bs));
            // The score comes from the same lord table as koota 4 below: the full 5 is matched, 3
            // up to below 5 is medium, and less is not matched.
            return score == 5 ? "matched" : score >= 3 ? "medium" : "not_matched";
        }
        case 7: return yes(t.vasya(gs, bs));
        case 8: return yes(t.rajju_part(girl.star) != t.rajju_part(boy.star));
        default: return yes(!t.vedha(girl.star, boy.star));
    }
}

// Returns whole points, with halves as fractions, while the program stores doubled integers. The
// test halves those before comparing. The cases follow the order of KootaKind.
double reference_koota(int k, MatchStar girl, MatchStar boy) {
    const RulesReading& t = rules();
    const int gp = girl.pada == 0 ? 1 : girl.pada, bp = boy.pada == 0 ? 1 : boy.pada;
    const int gs = t.sign_of(girl.star, gp), bs = t.sign_of(boy.star, bp);
    const auto rank = [](const std::string& varna) {
        return varna == "brahmin" ? 4 : varna == "kshatriya" ? 3 : varna == "vaishya" ? 2 : 1;
    };
    // Reduces a count to 1 to 9, where a multiple of nine is 9 and not 0. A count of 12 gives 3,
    // which is bad; 27 gives 9, which is not.
    const auto bad_tara = [](int count) {
        const int tara = count % 9 == 0 ? 9 : count % 9;
        return tara == 3 || tara == 5 || tara == 7;
    };
    switch (k) {
        // The boy's varna must rank at least as high as the girl's; equal ranks earn the point.
        case 0: return rank(t.varna(bs)) >= rank(t.varna(gs)) ? 1 : 0;
        case 1: {
            const int i = RulesReading::position(test_support::rules_vashya_classes.data(), 5,
                                                 t.vashya_class(girl.star, gp));
            const int j = RulesReading::position(test_support::rules_vashya_classes.data(), 5,
                                                 t.vashya_class(boy.star, bp));
            return test_support::numbers(test_support::rules_vashya_rows[i])[j];
        }
        case 2:
            // Each direction is worth 1.5 by itself. For girl 3 and boy 1 the count is 26, tara 8,
            // which earns 1.5; the way back counts 3, tara 3, which earns nothing, so the total is
            // 1.5.
            return (bad_tara(count_of(girl.star, boy.star, 27)) ? 0 : 1.5) +
                   (bad_tara(count_of(boy.star, girl.star, 27)) ? 0 : 1.5);
        case 3: {
            const int i = RulesReading::position(test_support::rules_animals.data(), 14,
                                                 t.animal(girl.star));
            const int j = RulesReading::position(test_support::rules_animals.data(), 14,
                                                 t.animal(boy.star));
            return test_support::numbers(test_support::rules_yoni_rows[i])[j];
        }
        case 4: return t.lord_score(t.lord(gs), t.lord(bs));
        case 5: {
            // Here the boy picks the row and the girl the column, the reverse of the vashya and
            // yoni lookups above. Swapping them would change the result wherever the table is not
            // symmetric.
            const int row = RulesReading::position(test_support::rules_ganas.data(), 3,
                                                   t.gana(boy.star));
            const int column = RulesReading::position(test_support::rules_ganas.data(), 3,
                                                      t.gana(girl.star));
            return test_support::numbers(test_support::rules_gana_rows[row])[column];
        }
        case 6: {
            const int r = count_of(gs, bs, 12);
            // The listed counts are pairs adding up to 14, as 2 and 12 do, so counting from the
            // boy instead of the girl would give the same points.
            return std::set<int>{2, 12, 5, 9, 6, 8}.count(r) ? 0 : 7;
        }
        default: return t.nadi(girl.star) == t.nadi(boy.star) ? 0 : 8;
    }
}

// The order of the checks is the rule: a failed rajju hides a failed vedhai, and either one
// overrides the count. Nine matches with results[8] not matched is still a rajju dosham. Indices 8
// and 9 are the last two cases of reference_porutham.
std::string reference_verdict(const std::string results[10], double count) {
    if (results[8] == "not_matched") return "not recommended: rajju dosham";
    if (results[9] == "not_matched") return "not recommended: vedhai dosham";
    if (count >= 8) return "excellent";
    if (count >= 6) return "acceptable";
    return "not recommended";
}

// Every star with each pada, and with the pada left out where it may be.
std::vector<MatchStar> every_star_and_pada() {
    std::vector<MatchStar> all;
    for (int star = 1; star <= 27; ++star) {
        for (int pada = 1; pada <= 4; ++pada) all.push_back({star, pada});
        if (!star_pada_needed(star)) all.push_back({star, 0});
    }
    return all;
}

TEST(MatchRules, EveryPairFollowsTheRulesDocument) {
    const std::vector<MatchStar> all = every_star_and_pada();
    // 27 stars with four padas make 108 entries, and the 18 stars that may go without a pada add
    // one each, 126 in all.
    ASSERT_EQ(all.size(), 27u * 4 + 18);
    long pairs = 0, wrong = 0;
    for (const MatchStar girl : all) {
        for (const MatchStar boy : all) {
            ++pairs;
            const StarMatch m = match_stars(girl, boy);
            std::string results[10];
            double count = 0;
            bool same = true;
            for (int k = 0; k < 10; ++k) {
                results[k] = reference_porutham(k, girl, boy);
                // Halves are exact in a double, so the sums can be compared for equality further
                // down.
                count += results[k] == "matched" ? 1 : results[k] == "medium" ? 0.5 : 0;
                const std::string got(result_key(m.poruthams[k]));
                if (got != results[k]) {
                    same = false;
                    ADD_FAILURE() << "girl " << girl.star << ":" << girl.pada << " boy " << boy.star
                                  << ":" << boy.pada << " " << porutham_key(PoruthamKind(k))
                                  << ": expected " << results[k] << ", got " << got;
                }
            }
            EXPECT_EQ(m.matched_halves / 2.0, count);
            EXPECT_EQ(std::string(verdict_text(m.verdict)), reference_verdict(results, count));
            double total = 0;
            for (int k = 0; k < 8; ++k) {
                const double expected = reference_koota(k, girl, boy);
                total += expected;
                if (m.koota_halves[k] / 2.0 != expected) {
                    same = false;
                    ADD_FAILURE() << "girl " << girl.star << ":" << girl.pada << " boy " << boy.star
                                  << ":" << boy.pada << " " << koota_key(KootaKind(k))
                                  << ": expected " << expected << ", got "
                                  << m.koota_halves[k] / 2.0;
                }
            }
            EXPECT_EQ(m.total_halves / 2.0, total);
            // Counts pairs in which a porutham or a koota differs, not single differences, and the
            // 21st such pair ends the test so that a broken table does not flood the log.
            if (!same && ++wrong > 20) FAIL() << "more than 20 pairs differ";
        }
    }
    EXPECT_EQ(pairs, 126L * 126L);
}

// The single pair functions agree with the whole match.
TEST(MatchRules, PoruthamAndKootaFunctionsAgreeWithTheMatch) {
    for (const MatchStar girl : every_star_and_pada()) {
        // Picks one boy for each girl instead of running all pairs. Star 4 gives 28 % 27 + 1 = 2,
        // and since 7 and 27 share no factor, different girl stars get different boys. The pada is
        // mirrored, 1 to 4 and 2 to 3, and is never 0, so a boy's star in two signs has its pada.
        const MatchStar boy{(girl.star * 7) % 27 + 1, girl.pada == 0 ? 2 : 5 - girl.pada};
        const StarMatch m = match_stars(girl, boy);
        for (int k = 0; k < porutham_count; ++k)
            EXPECT_EQ(m.poruthams[k], porutham_result(PoruthamKind(k), girl, boy));
        for (int k = 0; k < koota_count; ++k)
            EXPECT_EQ(m.koota_halves[k], koota_halves(KootaKind(k), girl, boy));
    }
}

}  // namespace
}  // namespace velor::matching
