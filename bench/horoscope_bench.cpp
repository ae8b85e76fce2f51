// Timings of the computation and of its heaviest parts. Every benchmark walks
// through 4096 distinct instants and places spread over 6000 BC to AD 6000
// (bench/distinct_instants.h), so neither the branch predictor nor the caches
// learn a few cases and flatter the figure.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "calendar/gregorian.h"
#include "distinct_instants.h"
#include "ephemeris/moon.h"
#include "ephemeris/nutation.h"
#include "ephemeris/planet_positions.h"
#include "ephemeris/sun.h"
#include "horoscope/horoscope.h"
#include "reckoning/lagnam.h"
#include "reckoning/thithi.h"
#include "report/cast.h"
#include "report/header.h"
#include "report/page.h"
#include "report/report_page.h"
#include "report/run.h"

namespace velor {
namespace {

using bench::BenchEntry;
using bench::distinct_entries;

std::vector<DayTime> day_times() {
    std::vector<DayTime> t;
    for (const BenchEntry& e : distinct_entries()) t.push_back(date_to_day_time(e.ut));
    return t;
}

// The run as the main flow has it when the computation begins: the page
// cleared, the entries made and the header composed.
Run prepared_run(const BenchEntry& e) {
    Run run;
    clear_page(run.page, page_rows);
    run.entered = e.ut;
    run.observer = bench::entry_place(e);
    run.subject_name[0] = 'R';
    compose_header(run);
    return run;
}

// The whole computation phase: the record and the page composed from it.
// Each cast starts from a fresh copy of its prepared run (the charts want
// their area of the page blank); the copy of about six kilobytes is part of
// the time.
void BM_CastHoroscope(benchmark::State& state) {
    std::vector<Run> runs;
    for (const BenchEntry& e : distinct_entries()) runs.push_back(prepared_run(e));
    std::size_t k = 0;
    Run run;
    for (auto _ : state) {
        run = runs[k++ % runs.size()];
        cast_horoscope(run);
        benchmark::DoNotOptimize(run.page.cells.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CastHoroscope)->Unit(benchmark::kMicrosecond);

// The record alone, as a batch line and the JSON need it.
void BM_ComputeHoroscope(benchmark::State& state) {
    const auto entries = distinct_entries();
    std::vector<DayTime> t = day_times();
    std::size_t k = 0;
    for (auto _ : state) {
        const std::size_t i = k++ % t.size();
        Horoscope h = compute_horoscope(t[i], bench::entry_place(entries[i]));
        benchmark::DoNotOptimize(h);
    }
}
BENCHMARK(BM_ComputeHoroscope)->Unit(benchmark::kMicrosecond);

// The page alone, composed from records computed beforehand.
void BM_ComposeReport(benchmark::State& state) {
    std::vector<Run> runs;
    for (const BenchEntry& e : distinct_entries()) {
        runs.push_back(prepared_run(e));
        cast_horoscope(runs.back());
    }
    Page blank;
    clear_page(blank, page_rows);
    std::size_t k = 0;
    Page page;
    for (auto _ : state) {
        page = blank;
        compose_report(page, runs[k++ % runs.size()].horoscope);
        benchmark::DoNotOptimize(page.cells.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComposeReport)->Unit(benchmark::kMicrosecond);

void BM_MoonPosition(benchmark::State& state) {
    const auto t = day_times();
    std::size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(moon_position(t[k++ % t.size()]));
}
BENCHMARK(BM_MoonPosition);

void BM_SunPosition(benchmark::State& state) {
    const auto t = day_times();
    std::size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(sun_position(t[k++ % t.size()]));
}
BENCHMARK(BM_SunPosition);

// The series the Moon adds, three times a cast.
void BM_NutationInLongitude(benchmark::State& state) {
    const auto t = day_times();
    std::size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(nutation_in_longitude(t[k++ % t.size()]));
}
BENCHMARK(BM_NutationInLongitude);

// The five planets, with the Sun's record they take the Earth from.
void BM_PlanetPositions(benchmark::State& state) {
    const auto t = day_times();
    std::vector<BodyPosition> sun;
    for (const DayTime d : t) sun.push_back(sun_position(d));
    BodyTable bodies{};
    std::size_t k = 0;
    for (auto _ : state) {
        const std::size_t i = k++ % t.size();
        planet_positions(t[i], sun[i], bodies);
        benchmark::DoNotOptimize(bodies.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlanetPositions);

void BM_LagnamLongitude(benchmark::State& state) {
    const auto entries = distinct_entries();
    std::vector<CalendarTime> gregorian;
    for (const BenchEntry& e : entries) gregorian.push_back(day_time_to_gregorian(date_to_day_time(e.ut)));
    std::size_t k = 0;
    for (auto _ : state) {
        const std::size_t i = k++ % gregorian.size();
        benchmark::DoNotOptimize(lagnam_longitude(gregorian[i], bench::entry_place(entries[i])));
    }
}
BENCHMARK(BM_LagnamLongitude);

// The search for the latest new moon, which a cast makes twice (with two for
// the full moons).
void BM_LastNewMoon(benchmark::State& state) {
    const auto t = day_times();
    std::size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(last_new_moon(t[k++ % t.size()]));
}
BENCHMARK(BM_LastNewMoon);

}  // namespace
}  // namespace velor
