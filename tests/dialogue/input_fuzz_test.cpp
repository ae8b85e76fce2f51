// The input layer and the dialogues fed seeded streams of arbitrary
// keystrokes in-process, many more than the end-to-end fuzz test can run
// through the program: keys never include an Escape, every accepted field
// lies within its bounds, the name stays within its 58 characters and ends
// without Enter, every call reads on until input ends, and a page cast with
// whatever name was typed keeps its 60 rows and their ends.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "../e2e/key_streams.h"
#include "console/console.h"
#include "dialogue/entry_dialogues.h"
#include "report/header.h"
#include "report/cast.h"
#include "console/line_editor.h"
#include "report/page.h"
#include "report/run.h"
#include "base/angles.h"
#include "support/fed_console.h"

namespace velor {
namespace {

using testing::FedConsole;

// VELOR_FUZZ_STREAMS, as for the end-to-end fuzz test, makes the search longer.
int stream_count() {
    const char* n = std::getenv("VELOR_FUZZ_STREAMS");
    return n != nullptr && std::atoi(n) > 0 ? 30 * std::atoi(n) : 3000;
}
// FedConsole writes the whole script into a pipe at once.
constexpr std::size_t longest_script = 60000;

std::string stream(std::uint64_t seed) {
    std::string s = fuzz::key_stream(seed);
    if (s.size() > longest_script) s.resize(longest_script);
    return s;
}

std::string context(std::uint64_t seed, const std::string& s) {
    return "stream seed " + std::to_string(seed) + ": \"" + fuzz::spelt(s) + "\"";
}

TEST(InputFuzz, KeysAreBytesOrTheEndAndNeverAnEscape) {
    fuzz::Draw seeds(101);
    const int streams = stream_count();
    for (int i = 0; i < streams && !HasFailure(); ++i) {
        const std::uint64_t seed = seeds.next();
        const std::string s = stream(seed);
        FedConsole fed(s);
        // Every key takes at least one byte, so the stream is spent in as
        // many keys as it has bytes, at the most.
        std::size_t keys = 0;
        int key = 0;
        while ((key = read_key(fed.console)) != end_of_input && keys <= s.size()) {
            ++keys;
            ASSERT_TRUE(key >= 0 && key <= 255 && key != 27) << "key " << key << ", " << context(seed, s);
        }
        EXPECT_EQ(key, end_of_input) << context(seed, s);
        EXPECT_TRUE(fed.console.ended);
    }
}

// The page must keep its shape whatever the name holds: control codes and
// bytes above 126 are copied into the report as typed, but only into the
// name's cells.
void expect_page_shape(const Run& run, const std::string& what) {
    const Page& page = run.page;
    for (int row = 0; row < page_rows; ++row) {
        const char* end = page.cells.data() + cell(row, page_text_columns);
        ASSERT_TRUE(end[0] == '\r' && end[1] == (row < page_rows - 1 ? '\n' : '\0'))
            << "row " << row << ", " << what;
    }
    const std::string_view name(run.subject_name.data());
    EXPECT_EQ(std::string_view(page.cells.data() + cell(1, 14), name.size()), name) << what;
    EXPECT_EQ(std::string_view(page.cells.data() + cell(1, 14 + static_cast<int>(name.size())),
                               static_cast<std::size_t>(page_text_columns - 14) - name.size()),
              std::string(static_cast<std::size_t>(page_text_columns - 14) - name.size(), ' '))
        << what;
}

// The dialogue as the main flow runs it, again and again until input ends:
// title answer, date and time, longitude, latitude, name, confirmation; a
// confirmed entry is cast onto a page.
TEST(InputFuzz, DialoguesAcceptOnlyValuesInBoundsAndEndWithTheInput) {
    fuzz::Draw seeds(202);
    const int streams = stream_count();
    int cast = 0;
    for (int i = 0; i < streams && !HasFailure(); ++i) {
        const std::uint64_t seed = seeds.next();
        const std::string s = stream(seed);
        const std::string what = context(seed, s);
        FedConsole fed(s);
        Console& console = fed.console;
        velor::Run run;
        // Each pass reads at least one byte or ends.
        for (std::size_t pass = 0; pass <= s.size() + 1; ++pass) {
            if (!read_answer(console)) break;
            clear_page(run.page, page_rows);
            const auto t = ask_date_time(console);
            if (!t) break;
            ASSERT_TRUE(t->year >= -6000 && t->year <= 6000 && t->month >= 1 && t->month <= 12 &&
                        t->day >= 1 && t->day <= 32 && t->hour >= 0 && t->hour <= 23 &&
                        t->minute >= 0 && t->minute <= 59 && t->second == 30)
                << t->year << "-" << t->month << "-" << t->day << " " << t->hour << ":" << t->minute
                << ", " << what;
            const auto longitude = ask_longitude(console);
            if (!longitude) break;
            const auto latitude = ask_latitude(console);
            if (!latitude) break;
            for (const double a : {*longitude, *latitude}) {
                ASSERT_TRUE(std::isfinite(a) && a > -pi && a <= pi + 1e-12) << a << ", " << what;
            }
            // Beyond the bounds of each field only by the minutes.
            EXPECT_LE(std::fabs(*latitude), deg_to_rad(90 + 59 / 60.0) + 1e-12) << what;

            const bool named = edit_line(console, subject_name_width, run.subject_name,
                                         std::string_view(run.subject_name.data()));
            const std::size_t length = std::strlen(run.subject_name.data());
            ASSERT_LE(length, static_cast<std::size_t>(subject_name_width)) << what;
            if (!named) break;
            if (length > 0) {
                const char last = run.subject_name[length - 1];
                EXPECT_TRUE(last != '\n' && last != '\r') << what;
            }
            run.entered = *t;
            run.observer = Observer{*longitude, *latitude};
            compose_header(run);
            if (!read_answer(console)) break;
            cast_horoscope(run);
            ++cast;
            expect_page_shape(run, what);
        }
        EXPECT_TRUE(console.ended) << "input not read to its end, " << what;
    }
    EXPECT_GT(cast, streams / 10) << "too few streams reach the computation to test it";
}

}  // namespace
}  // namespace velor
