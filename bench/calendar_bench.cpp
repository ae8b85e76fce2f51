// Timings of the calendar: a year of days at Chennai in one run of
// almanac_days, against one day's panchangam, its limbs alone and with the
// day's additions (periods, moonrise, lunar month, festivals), as the
// panchangam command computes it. doc/calendar.md gives the ratios.
#include <benchmark/benchmark.h>

#include "almanac/panchangam.h"
#include "festivals/almanac_days.h"
#include "festivals/day_almanac.h"

namespace velor {
namespace {

constexpr double degrees(double d) { return d * 0.01745329252; }

PanchangamRequest chennai_day() {
    PanchangamRequest r;
    r.date = CalendarTime{0, 2027, 3, 10, 0, 0, 0};
    r.zone_minutes = 330;
    r.place = Observer{degrees(80.27), degrees(13.08)};
    return r;
}

void BM_PanchangamLimbsOnly(benchmark::State& state) {
    const PanchangamRequest r = chennai_day();
    for (auto _ : state) benchmark::DoNotOptimize(panchangam(r));
}
BENCHMARK(BM_PanchangamLimbsOnly);

void BM_PanchangamWithAdditions(benchmark::State& state) {
    const PanchangamRequest r = chennai_day();
    for (auto _ : state) {
        const Panchangam p = panchangam(r);
        benchmark::DoNotOptimize(day_almanac(r, p));
    }
}
BENCHMARK(BM_PanchangamWithAdditions);

void BM_CalendarYear(benchmark::State& state) {
    const PanchangamRequest r = chennai_day();
    const AlmanacPlace where{r.zone_minutes, r.place, r.ayanamsa, r.sunrise};
    const CalendarTime first{0, 2027, 1, 1, 0, 0, 0};
    for (auto _ : state) benchmark::DoNotOptimize(almanac_days(first, 365, where));
}
BENCHMARK(BM_CalendarYear)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velor
