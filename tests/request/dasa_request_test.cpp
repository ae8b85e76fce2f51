#include "request/dasa_request.h"

#include <gtest/gtest.h>

#include "calendar/gregorian.h"
#include "support/calendar_dates.h"

namespace velor {
namespace {

using test_support::date;

// --dasa-at names a local date: its midnight in the zone, as UT.
TEST(DasaRequest, TheAskedDateIsLocalMidnight) {
    const Horoscope h = compute_horoscope(date_to_day_time(date(1991, 9, 1, 12, 0, 30)), Observer{});
    DasaRequest request;
    request.wanted = true;
    request.depth = 3;
    request.at_given = true;
    request.at = date(2000, 1, 1, 0, 0, 30);  // second 30, as the date parser leaves it
    const DasaReading east = read_dasa(horoscope_sidereal_moon(h), h.now, 330, request);
    EXPECT_EQ(east.at_instant, date_to_day_time(date(1999, 12, 31, 18, 30, 0)));
    EXPECT_EQ(east.at.size(), 3u);
    EXPECT_STREQ(east.ayanamsa, "velor");
    const DasaReading west = read_dasa(horoscope_sidereal_moon(h), h.now, -720, request);
    EXPECT_EQ(west.at_instant, date_to_day_time(date(2000, 1, 1, 12, 0, 0)));
    request.at_given = false;
    EXPECT_TRUE(read_dasa(horoscope_sidereal_moon(h), h.now, 330, request).at.empty());
}

}  // namespace
}  // namespace velor
