// Horoscopes per second of the batch mode on one core: run_batch over an
// in-memory input of generated lines, the JSON Lines going to /dev/null.
// Build and run: cmake --build build --target velor_bench && ./build/velor_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "cli/batch.h"
#include "cli/json.h"
#include "cli/request.h"

namespace velor {
namespace {

// Dates over the whole range, several zones and places, as a user's batch.
std::string generated_batch(int lines) {
    static const char* const zones[] = {"+05:30", "-05:00", "", "+14:00", "-12:00", "+09:45"};
    std::string input;
    for (int i = 0; i < lines; ++i) {
        const int year = -5999 + (i * 97) % 11999;
        char line[128];
        std::snprintf(line, sizeof line, "%s%04d-%02d-%02d,%02d:%02d,%s,%d:%02d,%d.%d,Subject %d\n",
                      year < 0 ? "-" : "", year < 0 ? -year : year, 1 + i % 12, 1 + i % 28, i % 24,
                      (i * 7) % 60, zones[i % 6], (i * 37) % 180 - 90, i % 60, (i * 13) % 90 - 45,
                      i % 10, i);
        input += line;
    }
    return input;
}

void BM_BatchHoroscopes(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    std::string input = generated_batch(lines);
    std::FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        std::FILE* in = fmemopen(input.data(), input.size(), "r");
        benchmark::DoNotOptimize(run_batch(in, sink, sink));
        std::fclose(in);
    }
    std::fclose(sink);
    state.SetItemsProcessed(state.iterations() * lines);
    state.SetLabel("items/s = horoscopes per second");
}
BENCHMARK(BM_BatchHoroscopes)->Arg(1000)->Unit(benchmark::kMillisecond);

// One horoscope without the line reading: the record cast and the JSON object.
void BM_CastAndWriteJson(benchmark::State& state) {
    HoroscopeRequest request;
    request.local.year = 1991;
    request.local.month = 9;
    request.local.day = 1;
    request.local.hour = 17;
    request.local.minute = 30;
    request.local.second = 30;
    request.zone_minutes = 330;
    request.longitude_degrees = (80 * 60 + 16) / 60.0;
    request.latitude_degrees = (13 * 60 + 5) / 60.0;
    set_ut_entries(request);
    std::FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        const Horoscope horoscope = cast_record(request);
        benchmark::DoNotOptimize(horoscope);
        write_horoscope_json(sink, request, horoscope, request_tamil_almanac(request));
    }
    std::fclose(sink);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CastAndWriteJson)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velor
