// The dasa of one birth at each depth, over Moons spread across the zodiac:
// the table's cost beside the horoscope's.
#include <benchmark/benchmark.h>

#include "calendar/gregorian.h"
#include "dasa/dasa_at.h"
#include "dasa/vimshottari.h"

namespace velor {
namespace {

void BM_ComputeDasa(benchmark::State& state) {
    const DayTime birth = date_to_day_time(CalendarTime{0, 1991, 9, 1, 12, 0, 30});
    const int depth = static_cast<int>(state.range(0));
    double moon = 0.0;
    for (auto _ : state) {
        const Dasa d = compute_dasa(moon, birth, dasa_year_julian, depth);
        benchmark::DoNotOptimize(d.periods.data());
        moon = moon + 0.37;
    }
}
BENCHMARK(BM_ComputeDasa)->Arg(1)->Arg(2)->Arg(3);

void BM_DasaAt(benchmark::State& state) {
    const DayTime birth = date_to_day_time(CalendarTime{0, 1991, 9, 1, 12, 0, 30});
    const Dasa d = compute_dasa(1.0, birth, dasa_year_julian, 3);
    std::int32_t day = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dasa_at(d, DayTime{birth.day + day, 0}).size());
        day = (day + 97) % 43000;
    }
}
BENCHMARK(BM_DasaAt);

}  // namespace
}  // namespace velor
