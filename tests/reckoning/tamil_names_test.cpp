#include "reckoning/tamil_names.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <string_view>

namespace velor {
namespace {

// Whether a name is Tamil letters (U+0B80 to U+0BFF, in UTF-8 E0 AE 80 to
// E0 AF BF), with blanks and brackets between words and nothing else.
bool tamil_letters(std::string_view text) {
    if (text.empty()) return false;
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == ' ' || byte == '(' || byte == ')') {
            ++at;
            continue;
        }
        if (byte != 0xE0u || at + 2 >= text.size() ||
            (static_cast<unsigned char>(text[at + 1]) & 0xFEu) != 0xAEu ||
            (static_cast<unsigned char>(text[at + 2]) & 0xC0u) != 0x80u)
            return false;
        at += 3;
    }
    return true;
}

// Every list holds Tamil letters only, and no list gives two of its entries
// one name (so a chart's square never shows two bodies by one code).
TEST(TamilNames, EveryListIsTamilLettersWithNoNameTwice) {
    const struct {
        const char* list;
        std::span<const char* const> names;
    } lists[] = {
        {"signs", tamil_names.signs},         {"bodies", tamil_names.bodies},
        {"body codes", tamil_names.body_codes}, {"nakshatras", tamil_names.nakshatras},
        {"thithis", tamil_names.thithis},     {"pakshas", tamil_names.pakshas},
        {"weekdays", tamil_names.weekdays},   {"tamil months", tamil_names.tamil_months},
        {"gregorian months", tamil_names.gregorian_months}, {"years", tamil_names.years},
    };
    for (const auto& list : lists) {
        std::set<std::string> seen;
        for (const char* name : list.names) {
            EXPECT_TRUE(tamil_letters(name)) << list.list << ": " << name;
            EXPECT_TRUE(seen.insert(name).second) << list.list << ": " << name << " twice";
        }
    }
    for (const char* word : {tamil_names.pournami, tamil_names.amavaasai, tamil_names.year_word})
        EXPECT_TRUE(tamil_letters(word)) << word;
}

// Thithi 1 to 14 and 16 to 29 are the fourteen names twice; 15 is the full
// moon and 30 the new moon.
TEST(TamilNames, ThithisByNumber) {
    for (int n = 1; n <= 14; ++n) {
        EXPECT_STREQ(tamil_thithi_name(n), tamil_names.thithis[static_cast<std::size_t>(n - 1)]);
        EXPECT_STREQ(tamil_thithi_name(n + 15), tamil_names.thithis[static_cast<std::size_t>(n - 1)]);
    }
    EXPECT_STREQ(tamil_thithi_name(15), "பௌர்ணமி");
    EXPECT_STREQ(tamil_thithi_name(30), "அமாவாசை");
}

}  // namespace
}  // namespace velor
