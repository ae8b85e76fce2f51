// The cost of the SVG document beside the casting: one document written from
// a cast record, in each chart style (what --svg-dir adds to a batch line).
// Build and run: cmake --build build --target velor_bench && ./build/velor_bench
#include <benchmark/benchmark.h>

#include "request/request.h"
#include "svg/request_svg.h"

namespace velor {
namespace {

void BM_HoroscopeSvg(benchmark::State& state) {
    HoroscopeRequest request;
    request.local = {0, 1962, 2, 4, 0, 0, 30};  // nine bodies in one sign
    request.longitude_degrees = (80 * 60 + 16) / 60.0;
    request.latitude_degrees = (13 * 60 + 5) / 60.0;
    set_request_name(request, "Subject");
    set_ut_entries(request);
    const Horoscope horoscope = cast_record(request);
    const ChartStyle style = state.range(0) == 0 ? ChartStyle::south : ChartStyle::north;
    for (auto _ : state) {
        benchmark::DoNotOptimize(request_svg(request, horoscope, style));
    }
    state.SetLabel(style == ChartStyle::south ? "south" : "north");
}
BENCHMARK(BM_HoroscopeSvg)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velor
