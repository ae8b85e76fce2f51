#pragma once
#include <array>

#include "matching/match_tables.h"

namespace velor::matching {

// One person as the matching sees them: the Moon's star 1 (Aswini) to 27
// (Revathi) and pada 1 to 4, or 0 when the pada is unknown (allowed only
// for the eighteen stars that lie in one sign; see star_pada_needed).
struct MatchStar {
    int star = 1;
    int pada = 0;
};

// Whether the star lies in two signs, so that its pada fixes the sign:
// Karthikai, Mrugasirsham, Punarpoosam, Utthiram, Chittirai, Visakam,
// Utthiradam, Avittam and Poorattadhi.
bool star_pada_needed(int star);

// The sign 1 (Mesham) to 12 (Meenam) of pada 1..4 of the star:
// ((star - 1) * 4 + (pada - 1)) div 9 + 1. A pada of 0 is read as 1.
int star_sign(int star, int pada);

// The pada the rules use where one is needed but unknown: pada 1.
constexpr int effective_pada(int pada) { return pada == 0 ? 1 : pada; }

// The Moon's vashya class for that star and pada: its sign's, or for
// Dhanusam and Makaram the class of the half the pada begins in (padas 1 to
// 5 of the sign's nine the first half). An unknown pada is read as 1.
VashyaClass star_vashya_class(int star, int pada);

enum class Result : unsigned char { matched, medium, not_matched };

// The ten poruthams, in the order the results list them.
enum class PoruthamKind : unsigned char {
    dinam, ganam, mahendram, stree_deergham, yoni, rasi, rasi_athipathi, vasyam, rajju, vedhai
};
inline constexpr int porutham_count = 10;

// The eight kootas of the Ashtakoota, in order, and their maxima.
enum class KootaKind : unsigned char {
    varna, vashya, tara, yoni, graha_maitri, gana, bhakoot, nadi
};
inline constexpr int koota_count = 8;
inline constexpr std::array<int, koota_count> koota_max = {1, 2, 3, 4, 5, 6, 7, 8};
inline constexpr int ashtakoota_max = 36;

enum class Verdict : unsigned char {
    rajju_dosham, vedhai_dosham, excellent, acceptable, not_recommended
};

// One match of a girl and a boy, every value from their stars and padas.
struct StarMatch {
    MatchStar girl{};
    MatchStar boy{};
    int girl_sign = 1;   // 1..12
    int boy_sign = 1;
    int star_count = 1;  // inclusive count from the girl's star to the boy's, 1..27
    int sign_count = 1;  // inclusive count from the girl's sign to the boy's, 1..12
    std::array<Result, porutham_count> poruthams{};
    int matched_halves = 0;  // twice matched_count: 2 per matched, 1 per medium, 0..20
    Verdict verdict = Verdict::not_recommended;
    std::array<int, koota_count> koota_halves{};  // each koota's points, in halves
    int total_halves = 0;                          // 0..72
};

// The inclusive forward count from a to b on a circle of n: ((b - a) mod n)
// + 1, so a itself counts 1.
constexpr int inclusive_count(int from, int to, int n) { return ((to - from) % n + n) % n + 1; }

// Matches the two: the ten poruthams (matching rules section 3), the count
// and verdict (section 4) and the Ashtakoota (section 5). Stars 1..27 and
// padas 0..4 with a pada for the stars of two signs; pure table work.
StarMatch match_stars(MatchStar girl, MatchStar boy);

// The porutham of that kind alone (the rules' section 3), for the counts
// and signs of match_stars.
Result porutham_result(PoruthamKind kind, MatchStar girl, MatchStar boy);

// The verdict of ten results and their count in halves (section 4).
Verdict match_verdict(const std::array<Result, porutham_count>& results, int matched_halves);

// The points of that koota, in halves (section 5).
int koota_halves(KootaKind kind, MatchStar girl, MatchStar boy);

// The Graha Maitri score of two lords, in halves: both views of table 2.3.
int lords_pair_halves(Planet a, Planet b);

// Whether the two stars are a vedha pair (table 2.4); never a star with
// itself.
bool vedha_pair(int a, int b);

// Whether the two animals are an enemy yoni pair.
bool enemy_yonis(Animal a, Animal b);

}  // namespace velor::matching
