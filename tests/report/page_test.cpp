/*
 * Checks the page buffer: how it is cleared, how text and fills are placed relative to a base
 * cell, what happens at its edges, and what is printed from it. Writers take a column and a row
 * counted from the base, while cell() takes the row first. Printed output is caught in memory by
 * capture.
 */
#include "report/page.h"

#include <gtest/gtest.h>

#include "support/page_rows.h"
#include "support/page_fills.h"

#include <cstdio>
#include <string>

namespace velor {
namespace {

using test_support::cleared;
using test_support::fill_column;
using test_support::fill_row;

std::string capture(void (*write)(std::FILE*, const Page&), const Page& page) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    write(out, page);
    // Closing the stream flushes it and settles buffer and size, so neither may be read before
    // this; the buffer then belongs to the caller and is freed below.
    std::fclose(out);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

TEST(Page, ClearedPageIsOneTerminatedTextOf4799Characters) {
    const Page page = cleared();
    const std::string_view text = page_text(page);
    // 60 rows of 80 make 4800 cells; the last one, where row 59 would have its line feed, holds
    // the terminator.
    ASSERT_EQ(text.size(), 4799u);
    EXPECT_EQ(page.cells[4799], '\0');
    for (int r = 0; r < 60; ++r) {
        for (int c = 0; c < 78; ++c) ASSERT_EQ(page.cells[cell(r, c)], ' ') << r << "," << c;
        EXPECT_EQ(page.cells[cell(r, 78)], '\r');
        if (r < 59) {
            EXPECT_EQ(page.cells[cell(r, 79)], '\n');
        }
    }
}

TEST(Page, PutTextWritesOnlyTheTextRelativeToTheBase) {
    Page page = cleared();
    const Page before = page;
    put_text(page, cell(8, 7), 0, 0, "");
    EXPECT_EQ(page.cells, before.cells);
    put_text(page, cell(8, 7), 12, 10, "Navaamsam");
    // Base row 8 + 10 and base column 7 + 12 give cell(18, 19).
    EXPECT_EQ(std::string(page.cells.data() + cell(18, 19), 9), "Navaamsam");
    EXPECT_EQ(page.cells[cell(18, 18)], ' ');
    EXPECT_EQ(page.cells[cell(18, 28)], ' ');
}

TEST(Page, FillsRunAcrossAndDownFromTheBaseCell) {
    Page page = cleared();
    const Page before = page;
    fill_row(page, cell(2, 3), 0, 0, '-');
    fill_column(page, cell(2, 3), 0, 0, '|');
    // A count of zero must write nothing.
    EXPECT_EQ(page.cells, before.cells);
    fill_row(page, cell(2, 3), 1, 4, '-');
    EXPECT_EQ(std::string(page.cells.data() + cell(3, 2), 6), " ---- ");
    fill_column(page, cell(2, 3), 5, 3, '|');
    EXPECT_EQ(page.cells[cell(2, 8)], '|');
    EXPECT_EQ(page.cells[cell(4, 8)], '|');
    EXPECT_EQ(page.cells[cell(5, 8)], ' ');
}

TEST(Page, WritesNeverReachLineEndsOrLeaveThePage) {
    Page page = cleared();
    put_text(page, cell(59, 70), 0, 0, "0123456789ABCDEF");
    // Row 60 would be position 4800 and column -1 position -1, both outside the cells 0 to 4799.
    put_cell(page, 0, 0, 60, 'x');
    put_cell(page, 0, -1, 0, 'x');
    // From column 70 only eight characters fit before the carriage return in column 78.
    EXPECT_EQ(std::string(page.cells.data() + cell(59, 70), 8), "01234567");
    EXPECT_EQ(page.cells[cell(59, 78)], '\r');
    EXPECT_EQ(page.cells[4799], '\0');
}

TEST(Page, PrintRowsWritesRowsAsStoredThenALineFeed) {
    Page page = cleared();
    put_text(page, 0, 8, 1, "Name:");
    const Page before = page;
    const std::string text = capture(
        [](std::FILE* out, const Page& p) { print_rows(out, p, 0, 1, 3); }, page);
    // Each row goes out with its own CR LF, 80 characters in all; the extra one is the final line
    // feed.
    ASSERT_EQ(text.size(), 3u * 80 + 1);
    EXPECT_EQ(text.substr(0, 80), std::string(page.cells.data() + 80, 80));
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(page.cells, before.cells);
}

TEST(Page, StarRuleIsALineFeedAnd78Asterisks) {
    const std::string text = capture([](std::FILE* out, const Page&) { print_star_rule(out); }, Page{});
    EXPECT_EQ(text, "\n" + std::string(78, '*'));
}

}  // namespace
}  // namespace velor
