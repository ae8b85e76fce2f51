// Timings of the almanac: a whole panchangam day, its sunrise search alone,
// and the almanac Tamil date the horoscope's JSON carries. The same four
// places and dates are walked through, from the tropics to the polar circle;
// the DistinctDays ones take a new date and place each time.
#include <cstdint>
#include <benchmark/benchmark.h>

#include <array>

#include "almanac/panchangam.h"
#include "almanac/sunrise.h"
#include "almanac/tamil_almanac.h"

namespace velor {
namespace {

constexpr double degrees(double d) { return d * 0.01745329252; }

const std::array<PanchangamRequest, 4> days = {{
    {{0, 2026, 12, 20, 0, 0, 0}, 330, {degrees(80.27), degrees(13.08)}, lahiri_ayanamsa(),
     SunriseDefinition::hindu},
    {{0, 1950, 6, 21, 0, 0, 0}, 120, {degrees(25.72), degrees(66.5)}, lahiri_ayanamsa(),
     SunriseDefinition::visible},
    {{0, 2100, 3, 1, 0, 0, 0}, -300, {degrees(-74.0), degrees(40.7)}, lahiri_ayanamsa(),
     SunriseDefinition::hindu},
    {{0, 1900, 9, 15, 0, 0, 0}, 600, {degrees(151.2), degrees(-33.9)}, lahiri_ayanamsa(),
     SunriseDefinition::hindu},
}};

void BM_Panchangam(benchmark::State& state) {
    std::size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(panchangam(days[k++ % days.size()]));
}
BENCHMARK(BM_Panchangam);

void BM_SolarDay(benchmark::State& state) {
    std::size_t k = 0;
    for (auto _ : state) {
        const PanchangamRequest& d = days[k++ % days.size()];
        benchmark::DoNotOptimize(solar_day(d.date, d.zone_minutes, d.place, d.sunrise));
    }
}
BENCHMARK(BM_SolarDay);

void BM_TamilAlmanacDate(benchmark::State& state) {
    std::size_t k = 0;
    for (auto _ : state) {
        const PanchangamRequest& d = days[k++ % days.size()];
        benchmark::DoNotOptimize(tamil_almanac_date(
            d.date, TamilAlmanacPlace{d.zone_minutes, d.place, d.ayanamsa, d.sunrise}));
    }
}
BENCHMARK(BM_TamilAlmanacDate);

// A new date and place every time, over the whole range of years and from
// pole to pole, so that nothing found for one day serves the next.
PanchangamRequest distinct_day(std::size_t k) {
    const int i = static_cast<int>(k % 100000);
    PanchangamRequest d;
    d.date = CalendarTime{0, static_cast<std::int16_t>(-5999 + (i * 7919) % 11999),
                          static_cast<std::int16_t>(1 + i % 12),
                          static_cast<std::int16_t>(1 + (i * 7) % 28), 0, 0, 0};
    d.zone_minutes = (i * 37) % 1561 - 720;
    d.place = Observer{degrees((i * 53) % 360 - 180.0), degrees((i * 29) % 181 - 90.0)};
    d.ayanamsa = lahiri_ayanamsa();
    d.sunrise = i % 3 == 0 ? SunriseDefinition::visible : SunriseDefinition::hindu;
    return d;
}

void BM_PanchangamDistinctDays(benchmark::State& state) {
    std::size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(panchangam(distinct_day(k++)));
}
BENCHMARK(BM_PanchangamDistinctDays);

void BM_TamilAlmanacDateDistinctDays(benchmark::State& state) {
    std::size_t k = 0;
    for (auto _ : state) {
        const PanchangamRequest d = distinct_day(k++);
        benchmark::DoNotOptimize(tamil_almanac_date(
            d.date, TamilAlmanacPlace{d.zone_minutes, d.place, d.ayanamsa, d.sunrise}));
    }
}
BENCHMARK(BM_TamilAlmanacDateDistinctDays);

}  // namespace
}  // namespace velor
