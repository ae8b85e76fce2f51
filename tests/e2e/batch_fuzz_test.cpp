// The batch fed seeded lines of hostile input: valid lines with their
// fields mutated (bytes that are not UTF-8, controls, noncharacters, quotes,
// markup, commas, over-long and empty fields, unknown zones), random bytes,
// blank, comment and header lines, CR LF ends and a last line unended. Run on
// the built program (in the sanitizer build, any report changes its exit
// status), with one worker and several and a directory of SVG files: it must
// end with status 0 or 1 within the run time limit, every output line must
// parse as one JSON object, every message be a "velor: " line, all of it
// valid UTF-8, and every SVG file parse as XML (batch_output_check.py).
//
// The seed is fixed, so the lines are the same on every run; set
// VELOR_BATCH_FUZZ_LINES for a longer search (the default keeps the test to
// a few seconds under the sanitizers).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "key_streams.h"
#include "program_run.h"
#include "temporary_directory.h"

namespace velor::e2e {
namespace {

constexpr std::uint64_t batch_seed = 20270101;
constexpr int default_lines = 1200;

int lines_wanted() {
    const char* n = std::getenv("VELOR_BATCH_FUZZ_LINES");
    return n != nullptr && std::atoi(n) > 0 ? std::atoi(n) : default_lines;
}

// Texts a field may be replaced with or take a piece of.
constexpr std::string_view pieces[] = {
    "\xff", "\xc3", "\xe0\xae", "\xed\xa0\x80", "\xc0\xaf", "\xf4\x90\x80\x80",  // not UTF-8
    "\xef\xbf\xbe", "\xef\xbf\xbf", "\xef\xb7\x90",                             // noncharacters
    "\x01", "\x1b[2J", "\x7f", "\xc2\x9b", "\t", "\r",                            // controls
    "\"", "\"\"", ",", "<", "&amp;", "]]>", "'", "\\", "#",                      // markup, quotes
    "\xe0\xae\xb0\xe0\xae\xb5\xe0\xae\xbf", "\xf0\x9f\x8c\x99", "\xef\xbb\xbf",   // letters, a mark
    "Asia/Kolkata", "asia/kolkatta", "LMT", "+05:30", "-12:00", "+14:01", "America/New_York",
    "-0044-03-15", "6000-12-31", "1991-02-29", "24:00", "23:59", "180", "-90", "80:16E", "13:05S",
};

// The valid field as it is four times in five, else mutated.
std::string field(velor::fuzz::Draw& draw, std::string_view valid) {
    switch (draw.between(0, 24)) {
        case 0: return std::string(draw.pick(pieces));
        case 1: return "";
        case 2: {
            std::string junk;
            for (int i = draw.between(1, 12); i > 0; --i) junk.push_back(draw.byte());
            return junk;
        }
        case 3: return std::string(static_cast<std::size_t>(draw.between(60, 1100)), 'Z');
        case 4: {
            std::string mixed(valid);
            mixed.insert(static_cast<std::size_t>(draw.between(0, static_cast<int>(mixed.size()))),
                         draw.pick(pieces));
            return mixed;
        }
        default: return std::string(valid);
    }
}

std::string fuzzed_batch(std::uint64_t seed, int count) {
    velor::fuzz::Draw draw(seed);
    std::string input;
    for (int i = 0; i < count; ++i) {
        switch (draw.between(0, 19)) {
            case 0: input += "\n"; break;
            case 1: input += "# a comment\n"; break;
            case 2: input += "date,time,zone,longitude,latitude,name\n"; break;
            case 3:
                for (int n = draw.between(1, 80); n > 0; --n) input.push_back(draw.byte());
                input += "\n";
                break;
            default: {
                const std::string_view valid[] = {"1991-09-01", "17:30", "+05:30", "80:16", "13:05", "Ravi"};
                for (int f = 0; f < 6; ++f) {
                    if (f > 0) input += draw.one_in(40) ? "" : ",";
                    input += field(draw, valid[f]);
                }
                input += draw.one_in(10) ? "\r\n" : "\n";
            }
        }
    }
    if (draw.one_in(2) && !input.empty()) input.pop_back();  // the last line unended
    return input;
}

void write_text(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(BatchFuzz, EveryOutputLineIsJsonAndEverySvgIsXml) {
#if !defined(VELOR_PYTHON) || !defined(VELOR_BATCH_CHECK)
    GTEST_SKIP() << "no Python interpreter was found to read the output back";
#else
    const std::string input = fuzzed_batch(batch_seed, lines_wanted());
    for (const std::string jobs : {"1", "4"}) {
        TemporaryDirectory dir;
        const std::string charts = dir.file("charts");
        const ProgramRun run = run_velor_with({"--batch", "-", "--svg-dir", charts, "--jobs", jobs}, input);
        const std::string what = "seed " + std::to_string(batch_seed) + ", --jobs " + jobs;
        ASSERT_FALSE(run.timed_out) << what;
        EXPECT_TRUE(run.status == 0 || run.status == 1) << what << ": status " << run.status << "\n"
                                                        << run.err.substr(0, 2000);
        write_text(dir.file("out"), run.out);
        write_text(dir.file("err"), run.err);
        const std::string command = std::string(VELOR_PYTHON) + " " + VELOR_BATCH_CHECK + " " +
                                    dir.file("out") + " " + dir.file("err") + " " + charts + " 2>&1";
        std::FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string report;
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) report.append(buffer, n);
        const int status = pclose(pipe);
        EXPECT_EQ(status, 0) << what << ":\n" << report;
        EXPECT_GT(files_in(charts).size(), 10u) << what << ": some lines are horoscopes";
    }
#endif
}

}  // namespace
}  // namespace velor::e2e
