#include "reckoning/sign_names.h"

#include <gtest/gtest.h>

#include <string>

namespace velor {
namespace {

TEST(SignNames, TablesHoldTheReportsSpellings) {
    // ASSERT rather than EXPECT, since the fixed indices read below rely on these sizes.
    ASSERT_EQ(tamil_sign_names.size(), 13u);
    ASSERT_EQ(english_sign_names.size(), 12u);
    ASSERT_EQ(nakshatra_names.size(), 27u);
    EXPECT_STREQ(tamil_sign_names[0], "Mesham");
    EXPECT_STREQ(tamil_sign_names[7], "Vrischikam");
    EXPECT_STREQ(tamil_sign_names[11], "Meenam");
    EXPECT_STREQ(tamil_sign_names[12], "Soonyam");
    EXPECT_STREQ(english_sign_names[0], "Aries");
    EXPECT_STREQ(english_sign_names[9], "Capricon");
    EXPECT_STREQ(english_sign_names[11], "Pisces");
    EXPECT_STREQ(nakshatra_names[0], "Aswini");
    EXPECT_STREQ(nakshatra_names[8], "Aayilyam ") << "the trailing blank is part of the name";
    EXPECT_STREQ(nakshatra_names[17], "Keyttaai");
    EXPECT_STREQ(nakshatra_names[26], "Revathi");
}

TEST(SignNames, LookupsNeverLeaveTheirTables) {
    EXPECT_STREQ(tamil_sign_name(12), "Soonyam");
    EXPECT_STREQ(english_sign_name(11), "Pisces");
    EXPECT_STREQ(nakshatra_name(26), "Revathi");
    // The index just past the end is the start of the circle again.
    EXPECT_STREQ(nakshatra_name(27), "Aswini");
    // Index 12 is past the end here but is Soonyam in the Tamil table.
    EXPECT_STREQ(english_sign_name(12), "Aries");
    EXPECT_STREQ(tamil_sign_name(13), "Mesham");
    // A negative index gives the first name; it does not count back to Revathi.
    EXPECT_STREQ(nakshatra_name(-1), "Aswini");
}

// The outputs beside the page spell the names as usual: the page's texts
// keep their slip and their blank, the spellings differ from them there only.
TEST(SignNames, TheSpellingsBesideThePage) {
    EXPECT_STREQ(english_sign_spelling(9), "Capricorn");
    EXPECT_STREQ(nakshatra_spelling(8), "Aayilyam");
    EXPECT_STREQ(english_sign_spelling(12), "Aries");
    EXPECT_STREQ(nakshatra_spelling(27), "Aswini");
    for (int i = 0; i < 12; ++i) {
        if (i != 9) {
            EXPECT_STREQ(english_sign_spelling(i), english_sign_name(i)) << i;
        }
    }
    for (int i = 0; i < 27; ++i) {
        const std::string name = nakshatra_spelling(i);
        EXPECT_NE(name.back(), ' ') << i;
        if (i != 8) {
            EXPECT_EQ(name, nakshatra_name(i)) << i;
        }
    }
}

}  // namespace
}  // namespace velor
