// Timings of the computation phase and of its heaviest parts. Each
// benchmark walks through the same eight instants spread over 6000 BC to
// AD 6000, so no single instant's branches or iteration counts stand for all.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "calendar/gregorian.h"
#include "report/header.h"
#include "report/cast.h"
#include "report/page.h"
#include "report/run.h"
#include "base/angles.h"
#include "ephemeris/moon.h"
#include "ephemeris/planet_positions.h"
#include "ephemeris/sun.h"
#include "reckoning/lagnam.h"
#include "reckoning/thithi.h"

namespace velor {
namespace {

struct Instant {
    CalendarTime entered;
    Observer place;
};

constexpr double degrees(double d) { return d * 0.01745329252; }

const std::array<Instant, 8> instants = {{
    {{0, 1991, 9, 1, 12, 0, 30}, {0.0, 0.0}},
    {{0, 1990, 4, 20, 10, 30, 30}, {degrees(80.27), degrees(13.08)}},
    {{0, 1980, 4, 22, 14, 36, 30}, {degrees(-64.0), degrees(40.0)}},
    {{0, -6000, 1, 1, 0, 0, 30}, {degrees(-180.0), degrees(-33.9)}},
    {{0, -2500, 7, 15, 6, 45, 30}, {degrees(30.0), degrees(51.5)}},
    {{0, 600, 3, 10, 18, 5, 30}, {degrees(120.5), degrees(-45.0)}},
    {{0, 4000, 11, 30, 23, 59, 30}, {degrees(179.0), degrees(66.5)}},
    {{0, 6000, 12, 31, 3, 20, 30}, {degrees(-75.25), degrees(89.0)}},
}};

// The run as the main flow has it when the computation begins: the page
// cleared, the entries made and the header composed.
Run prepared_run(const Instant& i) {
    Run run;
    clear_page(run.page, page_rows);
    run.entered = i.entered;
    run.observer = i.place;
    run.subject_name[0] = 'R';
    compose_header(run);
    return run;
}

// The whole computation phase. The run is copied fresh for every cast (the
// charts want their area of the page blank); the copy of its five
// kilobytes is part of the time.
void BM_CastHoroscope(benchmark::State& state) {
    std::array<Run, instants.size()> runs;
    for (std::size_t i = 0; i < runs.size(); ++i) runs[i] = prepared_run(instants[i]);
    std::size_t k = 0;
    for (auto _ : state) {
        Run run = runs[k++ % runs.size()];
        cast_horoscope(run);
        benchmark::DoNotOptimize(run.page.cells.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CastHoroscope);

std::array<DayTime, instants.size()> day_times() {
    std::array<DayTime, instants.size()> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = date_to_day_time(instants[i].entered);
    return t;
}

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

// The five planets, with the Sun's record they take the Earth from.
void BM_PlanetPositions(benchmark::State& state) {
    const auto t = day_times();
    std::array<BodyPosition, instants.size()> sun{};
    for (std::size_t i = 0; i < t.size(); ++i) sun[i] = sun_position(t[i]);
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
    std::array<CalendarTime, instants.size()> gregorian{};
    for (std::size_t i = 0; i < gregorian.size(); ++i)
        gregorian[i] = day_time_to_gregorian(date_to_day_time(instants[i].entered));
    std::size_t k = 0;
    for (auto _ : state) {
        const std::size_t i = k++ % gregorian.size();
        benchmark::DoNotOptimize(lagnam_longitude(gregorian[i], instants[i].place));
    }
}
BENCHMARK(BM_LagnamLongitude);

// The search for the latest new moon, which the computation phase makes
// twice (with two for the full moons) and which computes the Sun and the
// Moon at every step.
void BM_LastNewMoon(benchmark::State& state) {
    const auto t = day_times();
    std::size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(last_new_moon(t[k++ % t.size()]));
}
BENCHMARK(BM_LastNewMoon);

}  // namespace
}  // namespace velor
