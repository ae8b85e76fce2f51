#include "commands/quoted_value.h"

#include <gtest/gtest.h>

#include <string>

namespace velor {
namespace {

// A value is echoed whole up to the limit; a longer one as its first bytes,
// never cutting a UTF-8 sequence, with its length.
TEST(QuotedValue, WholeUpToTheLimitThenAPrefixAndTheLength) {
    static_assert(echoed_value_limit == 1024, "the texts below are built around 1024 bytes");
    const std::string a1024(1024, 'a');
    const std::string tamil = "\xe0\xae\xb0";  // three bytes
    struct Case {
        std::string text, shown;
        const char* what;
    } cases[] = {
        {"Asia/Kolkatta", "'Asia/Kolkatta'", "a short value, whole"},
        {a1024, "'" + a1024 + "'", "1024 bytes, whole"},
        {a1024 + "b", "'" + a1024 + "'... (1025 bytes)", "1025 bytes: the first 1024"},
        {std::string(1023, 'a') + tamil, "'" + std::string(1023, 'a') + "'... (1026 bytes)",
         "a sequence across the limit is left out whole"},
        {std::string(1022, 'a') + tamil + "b",
         "'" + std::string(1022, 'a') + "'... (1026 bytes)", "the sequence ends past the limit"},
        {std::string(1021, 'a') + tamil + "b", "'" + std::string(1021, 'a') + tamil + "'... (1025 bytes)",
         "the sequence ends at the limit: kept"},
        {std::string(1030, '\x01'), "'" + [] {
             std::string s;
             for (int i = 0; i < 1024; ++i) s += "\\x01";
             return s;
         }() + "'... (1030 bytes)", "controls counted as the bytes they are, shown escaped"},
    };
    for (const Case& c : cases) EXPECT_EQ(quoted_value(c.text), c.shown) << c.what;
    EXPECT_EQ(quoted_value(std::string(1 << 20, 'B')).size(), 1024u + 2 + std::string("... (1048576 bytes)").size()) << "a MiB of B";
}

}  // namespace
}  // namespace velor
