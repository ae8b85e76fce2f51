// Marriage matching: every (star, pada) pair, 108 x 108 = 11,664 matches an
// iteration; items per second is matches per second. The girl's table of
// 38 rows, sorted, beside it.
#include <benchmark/benchmark.h>

#include "matching/match.h"
#include "matching/match_table.h"

namespace velor {
namespace {

using namespace matching;

void BM_MatchEveryStarAndPadaPair(benchmark::State& state) {
    for (auto _ : state) {
        int total = 0;
        for (int g = 0; g < 108; ++g) {
            for (int b = 0; b < 108; ++b) {
                const StarMatch m = match_stars(MatchStar{g / 4 + 1, g % 4 + 1},
                                                MatchStar{b / 4 + 1, b % 4 + 1});
                total += m.total_halves + m.matched_halves;
            }
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 108 * 108);
}
BENCHMARK(BM_MatchEveryStarAndPadaPair);

void BM_MatchTable(benchmark::State& state) {
    int girl = 0;
    for (auto _ : state) {
        const auto rows = match_table(MatchStar{girl / 4 + 1, girl % 4 + 1});
        benchmark::DoNotOptimize(rows.data());
        girl = (girl + 1) % 108;
    }
}
BENCHMARK(BM_MatchTable);

}  // namespace
}  // namespace velor
