/*
 * Pins down the fixed texts of the program: the shape of banner and closing notice, the checksum
 * that ties them together, and the order in which they are printed. The checksum tests pass
 * altered copies to texts_unaltered, and fnv1a is checked by itself against known values.
 */
#include "report/notice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace velor {
namespace {

TEST(BannerLine, IsNameVersionAndA60CharacterMakersLine) {
    // 11 characters of name and version, the space included, and 60 after them make 71.
    EXPECT_EQ(banner_line.size(), 71u);
    EXPECT_EQ(banner_line.substr(0, 11), "VELOR 1.01 ");
    EXPECT_EQ(banner_line.find('\n'), std::string_view::npos);
}

TEST(ClosingNotice, BeginsWithTheRuleAndEndsWithTheGuarantee) {
    const std::string rule = "  " + std::string(71, '*') + "\n";
    EXPECT_EQ(closing_notice.substr(0, rule.size()), rule);
    const std::string_view last =
        "\n\n  This software has no guarantee of any kind. You use it at your own risk.\n";
    // Must stop the test here: with a shorter notice the unsigned subtraction below would wrap and
    // substr would throw.
    ASSERT_GE(closing_notice.size(), last.size());
    EXPECT_EQ(closing_notice.substr(closing_notice.size() - last.size()), last);
    const std::string text(closing_notice);
    EXPECT_NE(text.find("References:\n\n    [1]"), std::string::npos);
    for (const char* reference : {"[1]", "[2]", "[3]", "[4]", "[5]"})
        EXPECT_NE(text.find(reference), std::string::npos) << reference;
}

TEST(ProtectedTexts, TheTextsOfTheProgramMatchTheirChecksum) {
    EXPECT_TRUE(texts_unaltered(banner_line, closing_notice));
}

TEST(ProtectedTexts, AnyChangeIsDetected) {
    std::string banner(banner_line);
    std::string notice(closing_notice);
    std::string changed = banner;
    changed[20] ^= 0x20;
    EXPECT_FALSE(texts_unaltered(changed, notice)) << "one letter of the banner";
    changed = notice;
    changed.back() = ' ';
    EXPECT_FALSE(texts_unaltered(banner, changed)) << "last character of the notice";
    EXPECT_FALSE(texts_unaltered(banner, notice.substr(1))) << "a character removed";
    // Joined, the two texts are the same bytes as before, so the check has to depend on where the
    // banner ends as well.
    EXPECT_FALSE(texts_unaltered(banner + notice.substr(0, 1), notice.substr(1)))
        << "the same bytes split differently";
    EXPECT_FALSE(texts_unaltered(notice, banner)) << "the texts swapped";
}

TEST(ProtectedTexts, Fnv1aKnownValues) {
    // Published FNV-1a 64-bit test vectors.
    EXPECT_EQ(fnv1a(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(fnv1a("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(fnv1a("foobar"), 0x85944171f73967e8ULL);
    // The second argument is the hash so far, which lets a text be hashed in pieces.
    EXPECT_EQ(fnv1a("bar", fnv1a("foo")), fnv1a("foobar"));
}

TEST(PrintNotice, WritesTheNoticeThenTheBannerAndNothingElse) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    print_notice(out);
    // Closing the stream brings buffer and size up to date; after that the buffer belongs to the
    // caller, who frees it.
    std::fclose(out);
    const std::string written(buffer, size);
    std::free(buffer);
    EXPECT_EQ(written, std::string(closing_notice) + std::string(banner_line));
}

}  // namespace
}  // namespace velor
