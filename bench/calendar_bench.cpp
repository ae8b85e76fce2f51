// Timings of the calendar: a year of days at Chennai in one run of
// almanac_days, against one day's panchangam, its limbs alone and with the
// day's additions (periods, moonrise, lunar month, festivals), as the
// panchangam command computes it: on one date, and on each date of the
// year in turn (every month, the days a star festival chooses from
// included). doc/calendar.md gives the ratios.
#include <benchmark/benchmark.h>

#include "almanac/instant.h"
#include "almanac/panchangam.h"
#include "almanac/sunrise.h"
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

// Date k of 2027 (cycling through the year) at Chennai.
PanchangamRequest chennai_day_of_year(int k) {
    PanchangamRequest r = chennai_day();
    r.date = date_after(CalendarTime{0, 2027, 1, 1, 0, 0, 0}, k % 365);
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

void BM_PanchangamLimbsOnlyEachDayOfYear(benchmark::State& state) {
    int k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(panchangam(chennai_day_of_year(k++)));
}
BENCHMARK(BM_PanchangamLimbsOnlyEachDayOfYear);

void BM_PanchangamWithAdditionsEachDayOfYear(benchmark::State& state) {
    int k = 0;
    for (auto _ : state) {
        const PanchangamRequest r = chennai_day_of_year(k++);
        const Panchangam p = panchangam(r);
        benchmark::DoNotOptimize(day_almanac(r, p));
    }
}
BENCHMARK(BM_PanchangamWithAdditionsEachDayOfYear);

void BM_CalendarYear(benchmark::State& state) {
    const PanchangamRequest r = chennai_day();
    const AlmanacPlace where{r.zone_minutes, r.place, r.ayanamsa, r.sunrise};
    const CalendarTime first{0, 2027, 1, 1, 0, 0, 0};
    for (auto _ : state) benchmark::DoNotOptimize(almanac_days(first, 365, where));
}
BENCHMARK(BM_CalendarYear)->Unit(benchmark::kMillisecond);

// The year's sunrises, date by date and as one run.
void BM_SolarDayEachDateOfYear(benchmark::State& state) {
    const PanchangamRequest r = chennai_day();
    const CalendarTime first{0, 2027, 1, 1, 0, 0, 0};
    for (auto _ : state) {
        for (int k = 0; k < 365; ++k)
            benchmark::DoNotOptimize(solar_day(date_after(first, k), r.zone_minutes, r.place, r.sunrise));
    }
}
BENCHMARK(BM_SolarDayEachDateOfYear)->Unit(benchmark::kMillisecond);

void BM_SolarDaysOfYear(benchmark::State& state) {
    const PanchangamRequest r = chennai_day();
    const CalendarTime first{0, 2027, 1, 1, 0, 0, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(solar_days(first, 365, r.zone_minutes, r.place, r.sunrise));
}
BENCHMARK(BM_SolarDaysOfYear)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velor
