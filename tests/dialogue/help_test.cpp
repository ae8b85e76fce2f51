/*
 * Checks the layout of the two help pages as constant text, then the loop that shows them. The
 * layout tests split a page into lines and look at fixed indexes, so adding or removing a line of
 * help text means changing the counts here. The loop tests feed typed lines and compare the whole
 * output with the pages in the order they should appear.
 */
#include "dialogue/help.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fed_console.h"

namespace velor {
namespace {

using testing::FedConsole;

const std::string rule = "  " + std::string(71, '*');

// Text with n line feeds gives n + 1 lines: what follows the last feed is kept even when empty,
// which lets a test see that a page ends in its prompt. On the last piece end is npos, and substr
// cuts the oversized count to what remains.
std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        lines.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

// Width on the console, a tab reaching the next multiple of 8.
std::size_t columns(const std::string& line) {
    std::size_t c = 0;
    // From column 3 a tab goes to 8, and from column 8 to 16, so it always advances at least one
    // column.
    for (const char ch : line) c = ch == '\t' ? (c / 8 + 1) * 8 : c + 1;
    return c;
}

struct PageCase {
    const char* name;
    std::string_view text;
    std::size_t lines;
    std::string prompt;
};

TEST(HelpPages, LineCountsRulesAndPrompts) {
    const PageCase pages[] = {
        {"page 1", help_page_1, 21,
         "\tType 'Q' <CR> to quit help, any other key to see next page:"},
        {"page 2", help_page_2, 20,
         "\t Type 'Q' <CR> to quit help, any other key to see previous page:"},
    };
    for (const PageCase& p : pages) {
        const std::vector<std::string> lines = lines_of(p.text);
        // Must stop the test on failure, since the checks below index from both ends of the list.
        ASSERT_EQ(lines.size(), p.lines) << p.name;
        EXPECT_EQ(lines.front(), "") << p.name << " begins with a line feed";
        EXPECT_EQ(lines[1], rule) << p.name;
        EXPECT_EQ(lines[lines.size() - 2], rule) << p.name;
        EXPECT_EQ(lines.back(), p.prompt) << p.name << " ends in its prompt, no line feed";
        for (const std::string& line : lines) EXPECT_LE(columns(line), 78u) << p.name << ": " << line;
    }
}

TEST(HelpPages, ParagraphsOfPageOneAreFiveSixAndFourLines) {
    const std::vector<std::string> lines = lines_of(help_page_1);
    // lines 2-6, blank, 8-13, blank, 15-18
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[14], "");
    // The first and last line of each paragraph; with the blanks at 7 and 14 they fix the lengths
    // of 5, 6 and 4.
    for (int i : {2, 6, 8, 13, 15, 18}) EXPECT_NE(lines[i], "") << i;
}

TEST(HelpPages, PageTwoListsTheThreeWaysAndNamesTheThird) {
    const std::vector<std::string> lines = lines_of(help_page_2);
    EXPECT_EQ(lines[8], "");
    const std::string body(help_page_2);
    const std::size_t i = body.find("(i)"), ii = body.find("(ii)"), iii = body.find("(iii)");
    // Only the last needs this check: a missing earlier mark is npos, the largest value, and fails
    // its comparison below.
    ASSERT_NE(iii, std::string::npos);
    EXPECT_LT(i, ii);
    EXPECT_LT(ii, iii);
    EXPECT_NE(lines[17].find("third method"), std::string::npos);
}

TEST(ShowHelp, PagesAlternateUntilQAndEachFollowsSixLineFeeds) {
    // Four lines for four pages: an empty line turns the page like any other, and only the first
    // character of "q and more" counts.
    FedConsole fed("\nnext\n\nq and more\nafter");
    EXPECT_TRUE(show_help(fed.console));
    const std::string gap = "\n\n\n\n\n\n";
    const std::string one = gap + std::string(help_page_1);
    const std::string two = gap + std::string(help_page_2);
    EXPECT_EQ(fed.output(), one + two + one + two);
    // Leaving the help reads no further than the line of its "q".
    EXPECT_EQ(read_answer(fed.console), 'a');
}

TEST(ShowHelp, CapitalQOnTheFirstPageLeavesAtOnce) {
    FedConsole fed("Q\n");
    EXPECT_TRUE(show_help(fed.console));
    EXPECT_EQ(fed.output(), "\n\n\n\n\n\n" + std::string(help_page_1));
}

TEST(ShowHelp, EndOfInputIsReported) {
    // The "x" turns to the second page, where input ends before any answer, so the result is false
    // and not the true of a "q".
    FedConsole fed("x\n");
    EXPECT_FALSE(show_help(fed.console));
}

}  // namespace
}  // namespace velor
