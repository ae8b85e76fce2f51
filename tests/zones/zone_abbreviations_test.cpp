// The zones that use an abbreviation at an instant, as the system's time-zone
// database gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/gregorian.h"
#include "zones/zone_abbreviations.h"

namespace velor {
namespace {

DayTime noon_of(int year, int month, int day) {
    CalendarTime t;
    t.year = static_cast<std::int16_t>(year);
    t.month = static_cast<std::int16_t>(month);
    t.day = static_cast<std::int16_t>(day);
    t.hour = 12;
    return date_to_day_time(t);
}

bool holds(const std::vector<std::string>& zones, const std::string& zone) {
    return std::find(zones.begin(), zones.end(), zone) != zones.end();
}

TEST(ZoneAbbreviations, TheZonesThatUseOneAtTheDate) {
    // IST: India all year; Israel's standard time in winter, Ireland's summer
    // time in summer (tzdata).
    const std::vector<std::string> winter = zones_using_abbreviation("IST", noon_of(2020, 1, 5));
    const std::vector<std::string> summer = zones_using_abbreviation("ist", noon_of(2020, 7, 1));
    EXPECT_TRUE(holds(winter, "Asia/Kolkata"));
    EXPECT_TRUE(holds(winter, "Asia/Jerusalem"));
    EXPECT_FALSE(holds(winter, "Europe/Dublin"));
    EXPECT_TRUE(holds(summer, "Asia/Kolkata"));
    EXPECT_TRUE(holds(summer, "Europe/Dublin"));
    EXPECT_FALSE(holds(summer, "Asia/Jerusalem"));
    EXPECT_TRUE(holds(zones_using_abbreviation("EDT", noon_of(2020, 7, 1)), "America/New_York"));
    EXPECT_FALSE(holds(zones_using_abbreviation("EDT", noon_of(2020, 1, 1)), "America/New_York"));
    EXPECT_TRUE(zones_using_abbreviation("+0530", noon_of(2020, 1, 1)).empty());
    EXPECT_TRUE(zones_using_abbreviation("QQQ", noon_of(2020, 1, 1)).empty());
}

}  // namespace
}  // namespace velor
