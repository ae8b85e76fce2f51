// The program fed seeded streams of arbitrary keystrokes through a pipe:
// whatever arrives, it must end through the closing notice with the banner
// line last and exit status 0, write nothing on standard error (in the
// sanitizer build, any report of a bad read or write lands there and changes
// the exit status), never hang (the run is killed after the run time limit)
// and print only whole, well-formed pages.
//
// The seeds are in tests/e2e/fuzz_seeds.txt, one a line; each seed makes a
// fixed number of streams. For a longer search, set VELOR_FUZZ_STREAMS to the
// number of streams per seed. A failure names the seed and the stream; add
// the seed of a stream that found a fault to the file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "key_streams.h"
#include "program_run.h"

namespace velor::e2e {
namespace {

constexpr int default_streams_per_seed = 100;

std::vector<std::uint64_t> committed_seeds() {
    std::vector<std::uint64_t> seeds;
    std::ifstream in(std::string(VELOR_FIXTURES) + "/../fuzz_seeds.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        seeds.push_back(std::strtoull(line.c_str(), nullptr, 0));
    }
    return seeds;
}

int streams_per_seed() {
    const char* n = std::getenv("VELOR_FUZZ_STREAMS");
    return n != nullptr && std::atoi(n) > 0 ? std::atoi(n) : default_streams_per_seed;
}

// Every fault of a printer file, in words: it must hold whole pages, all the
// same, each 60 rows of 78 columns with CR LF ends (the last row CR only).
std::string printer_fault(const std::string& printed) {
    constexpr std::size_t page = 4799;
    if (printed.size() % page != 0) return "printer file of " + std::to_string(printed.size()) + " bytes";
    for (std::size_t at = 0; at < printed.size(); at += page) {
        if (printed.compare(at, page, printed, 0, page) != 0) return "printed pages differ";
    }
    for (std::size_t row = 0; row < 60 && !printed.empty(); ++row) {
        const std::size_t end = row * 80 + 78;
        if (printed[end] != '\r' || (row < 59 && printed[end + 1] != '\n'))
            return "printed row " + std::to_string(row) + " does not end in CR LF";
    }
    return "";
}

class DialogueFuzz : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(DialogueFuzz, EveryStreamEndsThroughTheNotice) {
    fuzz::Draw seeds(GetParam());
    const int streams = streams_per_seed();
    for (int i = 0; i < streams; ++i) {
        const std::uint64_t stream_seed = seeds.next();
        const std::string script = fuzz::key_stream(stream_seed);
        const ProgramRun run = run_velor(script);
        const std::string what = "stream " + std::to_string(i) + " of seed " + std::to_string(GetParam()) +
                                 " (stream seed " + std::to_string(stream_seed) + "): \"" +
                                 fuzz::spelt(script) + "\"";
        expect_quit(run, what);
        if (run.printer_exists) {
            const std::string fault = printer_fault(run.printer);
            EXPECT_EQ(fault, "") << what;
        }
        // One failing stream is enough to work from, and a hang costs the
        // whole run time limit each time.
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DialogueFuzz, ::testing::ValuesIn(committed_seeds()),
                         [](const ::testing::TestParamInfo<std::uint64_t>& info) {
                             return "seed_" + std::to_string(info.param);
                         });

TEST(DialogueFuzzSeeds, AreCommitted) { EXPECT_FALSE(committed_seeds().empty()); }

}  // namespace
}  // namespace velor::e2e
