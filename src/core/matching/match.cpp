/*
 * Scores a girl and a boy from their stars and padas alone, by two separate systems: ten graded
 * poruthams that lead to a verdict, and eight kootas summed into a total. match_stars drives both,
 * asking porutham_result and koota_halves for one kind at a time. These two derive signs, counts
 * and traits afresh from their arguments, so they give the same answer when called alone. Nothing
 * is kept between calls. Several rules are directional, so swapping girl and boy can change the
 * result.
 */
#include "matching/match.h"

#include <cstddef>

namespace velor::matching {
namespace {

// Stars and signs are 1-based while the tables are 0-based; the index is not range checked, so
// callers must pass 1..27 here and 1..12 below.
const StarTraits& traits(int star) { return star_traits[static_cast<std::size_t>(star - 1)]; }
const SignTraits& sign_of(int sign) { return sign_traits[static_cast<std::size_t>(sign - 1)]; }

std::size_t at(auto value) { return static_cast<std::size_t>(value); }

Result dinam(int star, int count) {
    // An inclusive count of 1 means both stars are the same, so the girl's star alone picks the
    // grade.
    if (count == 1) {
        // 2 matched, 1 medium, 0 not matched.
        switch (same_star_dinam[at(star - 1)]) {
            case 2: return Result::matched;
            case 1: return Result::medium;
            default: return Result::not_matched;
        }
    }
    return dinam_good_count[at(count - 1)] ? Result::matched : Result::not_matched;
}

Result ganam(Gana girl, Gana boy) {
    if (girl == boy) return Result::matched;
    if (girl != Gana::rakshasa && boy != Gana::rakshasa) return Result::matched;  // deva, manushya
    // Direction matters here: a deva girl with a rakshasa boy is medium, while a rakshasa girl
    // with a deva boy falls through to not matched.
    if (girl == Gana::deva && boy == Gana::rakshasa) return Result::medium;
    return Result::not_matched;
}

// Mahendram: counts 4, 7, 10, ..., 25.
Result mahendram(int count) {
    // The lower bound keeps out count 1, which also leaves remainder 1 by 3.
    return count >= 4 && count % 3 == 1 ? Result::matched : Result::not_matched;
}

Result stree_deergham(int count) {
    if (count >= 14) return Result::matched;
    return count >= 8 ? Result::medium : Result::not_matched;
}

Result rasi(int girl_sign, int boy_sign, int count) {
    if (count == 2 || count == 6 || count == 8 || count == 12) return Result::not_matched;
    if (count == 7) {
        // Katakam (4) and Makaram (10), Simham (5) and Kumbham (11), in
        // either order.
        const int low = girl_sign < boy_sign ? girl_sign : boy_sign;
        // At count 7 the signs lie six apart, so the lower one identifies the pair. Girl 10 and
        // boy 4 count 7 with low 4, and are rejected just as girl 4 and boy 10 are.
        if (low == 4 || low == 5) return Result::not_matched;
    }
    return Result::matched;
}

Result rasi_athipathi(int girl_sign, int boy_sign) {
    const int halves = lords_pair_halves(sign_of(girl_sign).lord, sign_of(boy_sign).lord);
    if (halves == 10) return Result::matched;
    // Here 8 and 6 halves, the pairs with a neutral view and no enmity, are medium; 2, 1 and 0 all
    // contain an enemy view.
    return halves >= 6 ? Result::medium : Result::not_matched;
}

Result from_bool(bool good) { return good ? Result::matched : Result::not_matched; }

// The tara of an inclusive count: its remainder by 9, 9 for 0; the 3rd,
// 5th and 7th (vipat, pratyari, naidhana) are bad.
bool bad_tara(int count) {
    const int tara = count % 9 == 0 ? 9 : count % 9;
    return tara == 3 || tara == 5 || tara == 7;
}

int result_halves(Result r) { return r == Result::matched ? 2 : r == Result::medium ? 1 : 0; }

}  // namespace

// The sign never decreases from pada 1 to pada 4, so comparing the two ends is enough.
bool star_pada_needed(int star) { return star_sign(star, 1) != star_sign(star, 4); }

// Integer division groups the 108 padas in nines. Star 3 pada 1 gives 8 / 9 + 1 = sign 1, and its
// pada 2 gives 9 / 9 + 1 = sign 2.
int star_sign(int star, int pada) { return ((star - 1) * 4 + (effective_pada(pada) - 1)) / 9 + 1; }

VashyaClass star_vashya_class(int star, int pada) {
    // The pada's place among its sign's nine, 0..8; padas 0..4 begin in the
    // first 15 degrees.
    const int q = (star - 1) * 4 + (effective_pada(pada) - 1);  // 0..107
    // q / 9 is already a 0-based sign index, so sign_of, which subtracts 1, must not be used. Star
    // 20 pada 1 has q = 76, place 4 of index 8, the first half; pada 2 has place 5, the second.
    const SignTraits& sign = sign_traits[at(q / 9)];
    return q % 9 <= 4 ? sign.first_half : sign.second_half;
}

int lords_pair_halves(Planet a, Planet b) {
    // Must come before the table lookup, since a planet's regard for itself carries no meaning
    // there.
    if (a == b) return 10;
    // The Moon regards Mercury as a friend but Mercury regards the Moon as an enemy, which gives 2
    // halves. The points table is symmetric, so the order of the lords does not matter.
    return regard_pair_halves[at(natural_regard[at(a)][at(b)])][at(natural_regard[at(b)][at(a)])];
}

bool vedha_pair(int a, int b) {
    for (const StarPair& pair : vedha_pairs) {
        if ((pair.first == a && pair.second == b) || (pair.first == b && pair.second == a))
            return true;
    }
    return false;
}

bool enemy_yonis(Animal a, Animal b) {
    for (const AnimalPair& pair : enemy_animals) {
        if ((pair.first == a && pair.second == b) || (pair.first == b && pair.second == a))
            return true;
    }
    return false;
}

Result porutham_result(PoruthamKind kind, MatchStar girl, MatchStar boy) {
    const int count = inclusive_count(girl.star, boy.star, star_count);
    const int girl_sign = star_sign(girl.star, girl.pada);
    const int boy_sign = star_sign(boy.star, boy.pada);
    const StarTraits& g = traits(girl.star);
    const StarTraits& b = traits(boy.star);
    switch (kind) {
        case PoruthamKind::dinam: return dinam(girl.star, count);
        case PoruthamKind::ganam: return ganam(g.gana, b.gana);
        case PoruthamKind::mahendram: return mahendram(count);
        case PoruthamKind::stree_deergham: return stree_deergham(count);
        case PoruthamKind::yoni: return from_bool(!enemy_yonis(g.animal, b.animal));
        case PoruthamKind::rasi:
            return rasi(girl_sign, boy_sign, inclusive_count(girl_sign, boy_sign, sign_count));
        case PoruthamKind::rasi_athipathi: return rasi_athipathi(girl_sign, boy_sign);
        case PoruthamKind::vasyam:
            // One-way test: the boy's sign must be in the girl's mask. Girl 1 with boy 5 matches,
            // but girl 5 with boy 1 does not, because sign 5 lists only sign 7.
            return from_bool((sign_of(girl_sign).vasya_signs & sign_bit(boy_sign)) != 0);
        case PoruthamKind::rajju: return from_bool(g.rajju != b.rajju);
        case PoruthamKind::vedhai: return from_bool(!vedha_pair(girl.star, boy.star));
    }
    return Result::not_matched;
}

Verdict match_verdict(const std::array<Result, porutham_count>& results, int matched_halves) {
    // The two doshams are tested before the points, so no score can outweigh them, and a match
    // failing both is reported as rajju. The thresholds 16 and 12 are halves, for 8 and 6 points.
    if (results[at(PoruthamKind::rajju)] == Result::not_matched) return Verdict::rajju_dosham;
    if (results[at(PoruthamKind::vedhai)] == Result::not_matched) return Verdict::vedhai_dosham;
    if (matched_halves >= 16) return Verdict::excellent;
    if (matched_halves >= 12) return Verdict::acceptable;
    return Verdict::not_recommended;
}

int koota_halves(KootaKind kind, MatchStar girl, MatchStar boy) {
    const int girl_sign = star_sign(girl.star, girl.pada);
    const int boy_sign = star_sign(boy.star, boy.pada);
    const StarTraits& g = traits(girl.star);
    const StarTraits& b = traits(boy.star);
    switch (kind) {
        case KootaKind::varna:
            return sign_of(boy_sign).varna >= sign_of(girl_sign).varna ? 2 : 0;
        case KootaKind::vashya:
            return vashya_halves[at(star_vashya_class(girl.star, girl.pada))]
                                [at(star_vashya_class(boy.star, boy.pada))];
        case KootaKind::tara:
            // Each direction earns its 3 halves on its own. Girl 1 and boy 3 count 3 one way,
            // which is bad, and 26 the other, whose tara is 8, so the koota gives 3 halves.
            return (bad_tara(inclusive_count(girl.star, boy.star, star_count)) ? 0 : 3) +
                   (bad_tara(inclusive_count(boy.star, girl.star, star_count)) ? 0 : 3);
        case KootaKind::yoni: return 2 * yoni_points[at(g.animal)][at(b.animal)];
        case KootaKind::graha_maitri:
            return lords_pair_halves(sign_of(girl_sign).lord, sign_of(boy_sign).lord);
        // The boy's gana comes first here, unlike in the other tables: a deva girl with a rakshasa
        // boy gets 0, the reverse gets 2 halves.
        case KootaKind::gana: return 2 * gana_points[at(b.gana)][at(g.gana)];
        case KootaKind::bhakoot: {
            const int r = inclusive_count(girl_sign, boy_sign, sign_count);
            // These counts form the pairs 2 and 12, 5 and 9, 6 and 8, each being one distance seen
            // from either side, so swapping girl and boy leaves the result unchanged.
            const bool bad = r == 2 || r == 12 || r == 5 || r == 9 || r == 6 || r == 8;
            return bad ? 0 : 14;
        }
        case KootaKind::nadi: return g.nadi == b.nadi ? 0 : 16;
    }
    return 0;
}

StarMatch match_stars(MatchStar girl, MatchStar boy) {
    StarMatch m;
    m.girl = girl;
    m.boy = boy;
    m.girl_sign = star_sign(girl.star, girl.pada);
    m.boy_sign = star_sign(boy.star, boy.pada);
    m.star_count = inclusive_count(girl.star, boy.star, star_count);
    m.sign_count = inclusive_count(m.girl_sign, m.boy_sign, sign_count);
    for (int k = 0; k < porutham_count; ++k) {
        // The cast relies on the enumerators running from 0 without gaps in the order of the
        // result array; the koota loop below relies on the same.
        m.poruthams[at(k)] = porutham_result(static_cast<PoruthamKind>(k), girl, boy);
        m.matched_halves += result_halves(m.poruthams[at(k)]);
    }
    // Needs the finished loop above, as it reads both individual results and the full sum.
    m.verdict = match_verdict(m.poruthams, m.matched_halves);
    for (int k = 0; k < koota_count; ++k) {
        m.koota_halves[at(k)] = koota_halves(static_cast<KootaKind>(k), girl, boy);
        m.total_halves += m.koota_halves[at(k)];
    }
    return m;
}

}  // namespace velor::matching
