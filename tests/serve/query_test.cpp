// The request target's split into a path and the command line's options.
#include <gtest/gtest.h>

#include "serve/query.h"

namespace velor {
namespace {

TEST(RequestTarget, SplitsPathAndDecodesKeysAndValues) {
    // An escaped "&" is decoded after the split, so K+%26+Q stays one value, "K & Q". The "&&"
    // adds no entry, x=a=b divides at its first "=", and the fragment is dropped.
    const RequestTarget target =
        parse_request_target("/api/v1/horoscope?date=1991-09-01&zone=%2B05:30&name=K+%26+Q&dasa&&x=a=b#frag");
    ASSERT_EQ(target.error, "");
    EXPECT_EQ(target.path, "/api/v1/horoscope");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"date", "1991-09-01"}, {"zone", "+05:30"}, {"name", "K & Q"}, {"dasa", ""}, {"x", "a=b"}};
    // The sizes must agree before the loop may index both lists.
    ASSERT_EQ(target.query.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(target.query[i].name, expected[i].first) << i;
        EXPECT_EQ(target.query[i].value, expected[i].second) << i;
    }
    // In the path a "+" stays a plus.
    EXPECT_EQ(parse_request_target("/a+b%20c").path, "/a+b c");
}

TEST(RequestTarget, RefusesBadEscapesNulAndNoPath) {
    // The cases are escapes cut short or without hex digits, in keys as well as values, an encoded
    // NUL in query and path, and targets that do not begin with a slash.
    for (const char* bad : {"/x?a=%", "/x?a=%4", "/x?a=%G0", "/x?%zz=1", "/x?a=%00", "/%00", "x", "", "*",
                            "http://host/x"}) {
        EXPECT_NE(parse_request_target(bad).error, "") << bad;
    }
    std::string decoded;
    // Hex digits of either case are accepted, and the three bytes come out unchanged as one UTF-8
    // character.
    EXPECT_TRUE(percent_decode("%e0%AE%A4", false, decoded));
    EXPECT_EQ(decoded, "\xE0\xAE\xA4");
}

}  // namespace
}  // namespace velor
