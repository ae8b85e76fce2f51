// Whole horoscopes through a pipe: the entries typed over the defaults, the
// page printed with P, and the printed page compared byte for byte with its
// reviewed fixture. The console views of the report loop are checked against
// the rows of that same page.
#include <gtest/gtest.h>

#include <string>

#include "program_run.h"

namespace velor::e2e {
namespace {

struct Horoscope {
    const char* fixture;  // in tests/e2e/fixtures/
    int year, month, day, hour, minute;
    int lon_deg, lon_min, lat_deg, lat_min;
    const char* name;
    const char* why;
};

const Horoscope horoscopes[] = {
    {"page_before_ad388.txt", 300, 3, 21, 6, 0, 75, 46, 23, 11, "Before AD 388",
     "the ayanamsa is negative: sidereal longitudes exceed the tropical ones"},
    {"page_500bc.txt", -500, 10, 15, 18, 45, 23, 43, 37, 58, "Five hundred BC",
     "a BC year, shown with its minus sign"},
    {"page_south_west.txt", 1969, 7, 20, 20, 17, -43, -12, -22, -54, "South and west",
     "a southern latitude and a western longitude"},
    {"page_1990_april_20.txt", 1990, 4, 20, 10, 30, 80, 16, 13, 5, "Madras 1990",
     "the worked instant of the Tamil date (Velli, 5091 Chitthirai 7), the ayanamsa (22.2448 "
     "deg) and the Lagnam (176.181 deg tropical here, 176.184 at 80.27 E, 13.08 N)"},
    {"page_thithi_waxing_14_99.txt", 2000, 1, 21, 4, 14, 0, 0, 51, 29, "Before the flip",
     "27 minutes before the computed full moon of 2000 January 21 04:42:04: waxing 14.99"},
    {"page_thithi_flip.txt", 2000, 1, 21, 4, 15, 0, 0, 51, 29, "Thithi flip",
     "a minute later the waxing value passes 14.99: the waning half with 0.00 (the flip comes "
     "0.01 thithi before the computed full moon, here 26.6 minutes)"},
    {"page_far_future.txt", 5990, 12, 32, 23, 59, 151, 12, -33, -52, "Far future",
     "December 32 of 5990, normalised to 5991 January 1"},
    {"page_earliest.txt", -6000, 1, 1, 0, 0, -180, -59, -66, -33, "Earliest",
     "the first instant admitted; longitude -180 deg -59 min wraps to 179.017 east"},
};

// Each numeric field's default erased with Backspace (extra ones at an empty
// field do nothing), then the value typed.
std::string field(int value) { return std::string(5, '\b') + std::to_string(value) + "\n"; }

std::string script_for(const Horoscope& h) {
    return "\n" + field(h.year) + field(h.month) + field(h.day) + field(h.hour) +
           field(h.minute) + field(h.lon_deg) + field(h.lon_min) + field(h.lat_deg) +
           field(h.lat_min) + h.name + "\n" + "Y\n" + "P\n" + "Q\n";
}

// What print_rows writes for rows first .. last of the printed page.
std::string rows(const std::string& page, int first, int last) {
    return page.substr(static_cast<std::size_t>(first) * 80,
                       static_cast<std::size_t>(last - first + 1) * 80) +
           "\n";
}

const std::string star_rule = "\n" + std::string(78, '*');
const std::string computation_end =
    "    On a 8088 PC-XT with no 8087, it might take upto 3 minutes." + star_rule + "\n";
const std::string report_prompt =
    "Press P<CR> to print on paperon STDPRN port, H<CR> for help, Q<CR> to quit:";
const std::string notice_start = "  " + std::string(71, '*') + "\n";

TEST(HoroscopePages, PrintedPageMatchesItsReviewedFixture) {
    for (const Horoscope& h : horoscopes) {
        SCOPED_TRACE(std::string(h.fixture) + ": " + h.why);
        const ProgramRun run = run_velor(script_for(h));
        expect_quit(run, h.fixture);
        ASSERT_TRUE(run.printer_exists);
        ASSERT_EQ(run.printer.size(), 4799u);
        expect_fixture(h.fixture, run.printer);
    }
}

// The confirmation shows rows 1 to 3; the pause shows rows 8 to 28 and then
// row 2; the prompt shows rows 30 to 42, the star rule and rows 0 to 6. The
// report loop shows nothing else before the notice.
TEST(HoroscopePages, ConsoleViewsShowExactlyTheirRowsOfThePrintedPage) {
    for (const Horoscope& h : horoscopes) {
        SCOPED_TRACE(h.fixture);
        const ProgramRun run = run_velor(script_for(h));
        expect_quit(run, h.fixture);
        ASSERT_EQ(run.printer.size(), 4799u);
        const std::string& page = run.printer;

        const std::string confirmation = "\n\n" + rows(page, 1, 3) +
                                         "\n      Is this Correct?. Type Y and <CR> to accept:";
        EXPECT_NE(run.out.find(confirmation), std::string::npos)
            << "no confirmation view of rows 1 to 3 in\n" << visible(run.out);

        const std::size_t start = run.out.find(computation_end);
        ASSERT_NE(start, std::string::npos) << "no computation message";
        const std::string views = rows(page, 8, 28) + rows(page, 2, 2) + rows(page, 30, 42) +
                                  star_rule + rows(page, 0, 6) + report_prompt;
        const std::string after = run.out.substr(start + computation_end.size());
        EXPECT_EQ(visible(after.substr(0, views.size())), visible(views));
        EXPECT_EQ(after.substr(views.size(), notice_start.size()), notice_start)
            << "the notice should follow the prompt at once";
        EXPECT_EQ(after.find('\r', views.size()), std::string::npos)
            << "no page row after the views";
    }
}

}  // namespace
}  // namespace velor::e2e
