// The batch mode: one line worked from its text to its JSON line, and
// run_batch over a whole in-memory input, the JSON Lines going to /dev/null.
// The lines are 4096 distinct instants and places (bench/distinct_instants.h).
// Build and run: cmake --build build --target velor_bench && ./build/velor_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "commands/batch.h"
#include "json/json.h"
#include "request/request.h"
#include "distinct_instants.h"

namespace velor {
namespace {

std::vector<BatchLine> read_lines(const std::vector<std::string>& texts) {
    std::vector<BatchLine> lines(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::memcpy(lines[i].text.data(), texts[i].data(), texts[i].size());
        lines[i].length = texts[i].size();
    }
    return lines;
}

// One batch line: parse, cast the record, write the JSON line into memory.
void BM_BatchLine(benchmark::State& state) {
    const std::vector<BatchLine> lines = read_lines(bench::distinct_batch_lines());
    const BatchSettings settings;
    std::string out;
    std::string err;
    std::size_t k = 0;
    for (auto _ : state) {
        out.clear();
        const std::size_t i = k++ % lines.size();
        benchmark::DoNotOptimize(batch_line_output(static_cast<long>(i + 1), lines[i], settings, out, err));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BatchLine)->Unit(benchmark::kMicrosecond);

// The JSON line alone, from the records and almanac dates computed
// beforehand.
void BM_HoroscopeJson(benchmark::State& state) {
    std::vector<HoroscopeRequest> requests;
    std::vector<Horoscope> records;
    std::vector<TamilAlmanacDate> almanac_dates;
    for (const std::string& text : bench::distinct_batch_lines()) {
        HoroscopeRequest request;
        parse_batch_line(text, BatchSettings{}, request);
        requests.push_back(request);
        records.push_back(cast_record(request));
        almanac_dates.push_back(request_tamil_almanac(request));
    }
    std::string out;
    std::size_t k = 0;
    for (auto _ : state) {
        out.clear();
        const std::size_t i = k++ % records.size();
        append_batch_horoscope_json(out, static_cast<long>(i + 1), requests[i], records[i],
                                    almanac_dates[i]);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_HoroscopeJson)->Unit(benchmark::kMicrosecond);

// The line's text parsed into a request alone.
void BM_ParseBatchLine(benchmark::State& state) {
    const std::vector<std::string> texts = bench::distinct_batch_lines();
    const BatchSettings settings;
    HoroscopeRequest request;
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse_batch_line(texts[k++ % texts.size()], settings, request));
        benchmark::DoNotOptimize(request);
    }
}
BENCHMARK(BM_ParseBatchLine)->Unit(benchmark::kMicrosecond);

// The whole batch on one core: reading, the lines, writing.
void BM_RunBatch(benchmark::State& state) {
    std::string input;
    for (const std::string& line : bench::distinct_batch_lines()) input += line + "\n";
    const auto lines = static_cast<long>(bench::instant_count);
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
BENCHMARK(BM_RunBatch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velor
