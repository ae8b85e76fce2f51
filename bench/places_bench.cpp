// Places by name in the atlas the program carries: a name that one place
// has, one with a division, an alias taken over a smaller place, a name of
// many places (with the text that names each candidate alone), and an
// unknown name (every name read for the closest ones); the places of a
// name's start, as the web page's list asks for them while one types.
// Build and run: cmake --build build --target velor_bench &&
//   ./build/velor_bench --benchmark_filter=Place
#include <benchmark/benchmark.h>

#include "places/place_lookup.h"

namespace velor {
namespace {

void BM_PlaceLookup(benchmark::State& state, const char* text) {
    const Atlas atlas = built_in_atlas();
    for (auto _ : state) benchmark::DoNotOptimize(resolve_place(atlas, text));
}

BENCHMARK_CAPTURE(BM_PlaceLookup, one_place, "Chennai");
BENCHMARK_CAPTURE(BM_PlaceLookup, accented_with_division, "São Paulo, São Paulo");
BENCHMARK_CAPTURE(BM_PlaceLookup, alias_over_another, "Madras");
BENCHMARK_CAPTURE(BM_PlaceLookup, many_places, "Springfield");
BENCHMARK_CAPTURE(BM_PlaceLookup, unknown, "Chennnaii");

void BM_PlacePrefix(benchmark::State& state, const char* text) {
    const Atlas atlas = built_in_atlas();
    for (auto _ : state) benchmark::DoNotOptimize(find_places_by_prefix(atlas, text));
}

BENCHMARK_CAPTURE(BM_PlacePrefix, few_names, "Chenn");
BENCHMARK_CAPTURE(BM_PlacePrefix, two_letters, "sa");
BENCHMARK_CAPTURE(BM_PlacePrefix, one_letter, "s");

}  // namespace
}  // namespace velor
