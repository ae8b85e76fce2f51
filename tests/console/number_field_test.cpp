/*
 * Checks the step from typed text to a number in range. field_number turns text into a value
 * without failing, and read_number prompts, lets the field be edited, and asks again while the
 * value is outside its bounds. The year tests share one prompt, range and default through the
 * helper year, and count prompts in the output to see how often an entry was refused.
 */
#include "console/number_field.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fed_console.h"

namespace velor {
namespace {

using testing::FedConsole;

// Leading blanks and one sign may precede the digits, and the first other character ends the
// number. So "3-4" gives 3, while "- 5" and "--5" have no digit right after the sign and give 0.
TEST(FieldNumber, ReadsSignAndLeadingDigitsOnly) {
    struct Case {
        const char* text;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"", 0},        {"0", 0},         {"12", 12},       {"12abc", 12},
        {"  \t-7", -7}, {"+45", 45},      {"-", 0},         {"+", 0},
        {"abc", 0},     {"- 5", 0},       {"--5", 0},       {"3-4", 3},
        {"19912", 19912}, {"65536", 65536}, {"70000", 70000}, {"-6001", -6001},
        {"99999999999999999999", 1'000'000'000},  // capped, never wrapped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(field_number(c.text), c.expected) << '"' << c.text << '"';
    }
}

constexpr std::string_view year_prompt = "Enter year and <CR>:";

struct Answered {
    std::optional<std::int16_t> value;
    std::string shown;
};

Answered year(std::string_view script) {
    FedConsole fed(script);
    // Five characters are just enough for "-6000", and also let in numbers such as 65536 that do
    // not fit the 16-bit result.
    const auto value = read_number(fed.console, year_prompt, 5, -6000, 6000, "1991");
    return {value, fed.output()};
}

int prompts_in(const std::string& shown) {
    int count = 0;
    for (std::size_t at = shown.find(year_prompt); at != std::string::npos;
         at = shown.find(year_prompt, at + 1))
        ++count;
    return count;
}

TEST(ReadNumber, EnterAcceptsTheDefault) {
    const Answered a = year("\n");
    EXPECT_EQ(a.value, 1991);
    EXPECT_EQ(a.shown, "Enter year and <CR>:1991\n");
}

// The range must be checked before the value is narrowed to 16 bits: 65536 would wrap to 0 and
// 70000 to 4464, both acceptable years. The first case keeps the default and makes it 19912.
TEST(ReadNumber, OutOfRangeAndMalformedYearsBringThePromptBackWithTheDefault) {
    const std::string erase(4, '\b');
    struct Case {
        const char* name;
        std::string typed;
    };
    const Case cases[] = {
        {"digit typed after the default", "2\n"},
        {"65536, not wrapped to 0", erase + "65536\n"},
        {"70000", erase + "70000\n"},
        {"6001", erase + "6001\n"},
        {"-6001", erase + "-6001\n"},
        {"99999", erase + "99999\n"},
    };
    for (const Case& c : cases) {
        // After the refusal the default stands in the field again, so four more backspaces are
        // needed before -6000 fits.
        const Answered a = year(c.typed + erase + "-6000\n");
        EXPECT_EQ(a.value, -6000) << c.name;
        EXPECT_EQ(prompts_in(a.shown), 2) << c.name;
        // The leading line feed rules out the first prompt, which opens the output. The "\b \b"
        // after 1991 is the first erasure of the second entry.
        EXPECT_NE(a.shown.find("\nEnter year and <CR>:1991\b \b"), std::string::npos)
            << c.name << ": the second prompt offers the default again";
    }
}

TEST(ReadNumber, BoundsAreInclusive) {
    const std::string erase(4, '\b');
    EXPECT_EQ(year(erase + "6000\n").value, 6000);
    EXPECT_EQ(year(erase + "-6000\n").value, -6000);
}

TEST(ReadNumber, EmptyFieldIsZeroAcceptedOnlyWhereZeroIsInRange) {
    EXPECT_EQ(year("\b\b\b\b\n").value, 0);

    // Month 1 to 12: empty, a sign alone and letters are all 0 and refused.
    FedConsole fed("\b\n\b-\n\bab\n\b+\n\b11x\n");
    const auto month = read_number(fed.console, "Enter month(1-12) and <CR>:", 2, 1, 12, "9");
    EXPECT_EQ(month, 11);
    const std::string shown = fed.output();
    int prompts = 0;
    for (std::size_t at = shown.find("month"); at != std::string::npos;
         at = shown.find("month", at + 1))
        ++prompts;
    EXPECT_EQ(prompts, 5);
}

TEST(ReadNumber, EndOfInputGivesNoValue) {
    EXPECT_EQ(year("").value, std::nullopt);
    EXPECT_EQ(year("2\n").value, std::nullopt);  // refused, then no more input
}

// The arrows neither move nor erase: the one backspace turns 1991 into 199 and the 0 makes 1990.
TEST(ReadNumber, EscapeSequenceInTheFieldIsIgnored) {
    EXPECT_EQ(year("\x1b[D\x1b[D\b\x1bOA" "0\n").value, 1990);
}

}  // namespace
}  // namespace velor
