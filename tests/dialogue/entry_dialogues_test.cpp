/*
 * Feeds scripted keystrokes to the date, longitude and latitude dialogues and compares the values
 * returned and, in some tests, the text shown. A field opens with its default already in place, so
 * a script either accepts it with a line feed or first sends one backspace for each of its
 * characters, and sends them again after a refused entry. All fields of a dialogue read from one
 * stream in a fixed order, so one line feed too many or too few shifts every later answer.
 */
#include "dialogue/entry_dialogues.h"

#include <gtest/gtest.h>

#include <string>

#include "base/angles.h"
#include "support/fed_console.h"

namespace velor {
namespace {

using testing::FedConsole;

TEST(AskDateTime, EnterAtEveryFieldGivesTheDefaultsAndSecond30) {
    // One line feed each for year, month, day, hour and minute; the second has no prompt in the
    // expected output below.
    FedConsole fed("\n\n\n\n\n");
    const auto t = ask_date_time(fed.console);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->year, 1991);
    EXPECT_EQ(t->month, 9);
    EXPECT_EQ(t->day, 1);
    EXPECT_EQ(t->hour, 12);
    EXPECT_EQ(t->minute, 0);
    EXPECT_EQ(t->second, 30);
    EXPECT_EQ(fed.output(),
              "\n\tEnter year in full. You should type 1990 and NOT just 90.\n"
              "\t\tEnter BC year as a negative number.\n"
              "\tThe month and date are according to the Gregorian Calendar.\n"
              "\tThe time is Universal Time (Almost same as GMT).\n"
              "Enter year and <CR>:1991\n"
              "Enter month(1-12) and <CR>:9\n"
              "Enter date and <CR>:1\n"
              "Enter hour(0-23) and <CR>:12\n"
              "Enter minute(0-59) and <CR>:0\n");
}

// The backspaces match the default's length: four for 1991, two for 12, one for 9, 1 or 0. The
// month needs two entries because an empty field counts as 0, which is below its lower bound of 1.
TEST(AskDateTime, ErasedFieldsGiveZeroWhereAcceptedAndDay32IsAccepted) {
    // year erased: 0; month erased: refused, then 2; day 32; hour and minute erased: 0.
    FedConsole fed("\b\b\b\b\n\b\n\b2\n\b32\n\b\b\n\b\n");
    const auto t = ask_date_time(fed.console);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->year, 0);
    EXPECT_EQ(t->month, 2);
    EXPECT_EQ(t->day, 32);
    EXPECT_EQ(t->hour, 0);
    EXPECT_EQ(t->minute, 0);
}

// The three line feeds accept year, month and day, and input ends at the hour; the fields already
// read are dropped, not returned half filled.
TEST(AskDateTime, EndOfInputInAnyFieldGivesNothing) {
    FedConsole fed("\n\n\n");
    EXPECT_EQ(ask_date_time(fed.console), std::nullopt);
}

struct AngleCase {
    const char* name;
    std::string typed;     // degrees field then minutes field, default "0" erased
    int minutes_of_arc;    // degrees * 60 + minutes, as the dialogue forms it
};

// The two fields are added as signed numbers: -10 degrees and +30 minutes give -600 + 30 = -570
// minutes, or -9.5 degrees. A refused entry adds nothing, so 1 degree with 60 refused and then -59
// gives 60 - 59 = 1 minute.
TEST(AskLongitudeAndLatitude, MinutesKeepTheirOwnSign) {
    const AngleCase cases[] = {
        {"defaults", "\n\n", 0},
        {"-10 deg +30 min is -9.5, not -10.5", "\b-10\n\b30\n", -570},
        {"-10 deg -30 min", "\b-10\n\b-30\n", -630},
        {"180 deg 59 min, past the date line", "\b180\n\b59\n", 180 * 60 + 59},
        {"-181 refused, then 12 15", "\b-181\n\b12\n\b15\n", 735},
        {"minutes 60 refused", "\b1\n\b60\n\b-59\n", 1},
    };
    for (const AngleCase& c : cases) {
        FedConsole fed(c.typed);
        const auto longitude = ask_longitude(fed.console);
        ASSERT_TRUE(longitude) << c.name;
        // Compared exactly, with no tolerance, so the dialogue's result must match this whole
        // minute count divided by 60.0 and converted, to the last bit.
        EXPECT_EQ(*longitude, deg_to_rad(c.minutes_of_arc / 60.0)) << c.name;
    }
}

TEST(AskLongitudeAndLatitude, LatitudeBoundsAreNinetyAndNinetyFiftyNineIsAccepted) {
    // 91 is refused, then 90 and 59 are taken: the bound holds for the degrees field alone, so the
    // result is 5459 minutes, almost 91 degrees.
    FedConsole fed("\b91\n\b90\n\b59\n");
    const auto latitude = ask_latitude(fed.console);
    ASSERT_TRUE(latitude);
    EXPECT_EQ(*latitude, deg_to_rad((90 * 60 + 59) / 60.0));
    const std::string shown = fed.output();
    // Searching backwards from position 0 can match only there, so this tests how the output
    // begins and leaves the retry after 91 unchecked.
    EXPECT_EQ(shown.rfind("\n\tEnter the latitude of location. North is positive. South is negative\n"
                          "\tNegative degrees should be accompanied by negative minutes.\n"
                          "Enter latitude degree(-90 to +90) and <CR>:0",
                          0),
              0u);
}

TEST(AskLongitudeAndLatitude, IntroAndPromptsOfTheLongitude) {
    FedConsole fed("\n\n");
    ASSERT_TRUE(ask_longitude(fed.console));
    EXPECT_EQ(fed.output(),
              "\n\tEnter the longitude of location. This is required for Lagnam\n"
              "\tcomputation only. East of Greenwitch is positive and west is negative.\n"
              "\tNegative degrees should be accompanied by negative minutes.\n"
              "Enter longitude degree(-180 to +180) and <CR>:0\n"
              "Enter minutes(-59 to 59) and <CR>:0\n");
}

}  // namespace
}  // namespace velor
