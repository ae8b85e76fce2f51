/*
 * Runs escaped_for_message over a table of byte strings and compares each result with the text
 * expected in a message. Bytes that are controls or not well-formed UTF-8 must come out as a
 * backslash, x and two hex digits, and other text unchanged.
 */
#include "report/message_text.h"

#include <gtest/gtest.h>

#include <string>

namespace velor {
namespace {

TEST(MessageText, ControlsAndMalformedBytesAreEscapedEverythingElseKept) {
    struct Case {
        std::string text;
        std::string shown;
        // Some literals below are split after a hex escape because the escape takes every hex
        // digit that follows: \x9b2 would be read as one number.
        const char* what;
    } cases[] = {
        {"Ravi Kumar", "Ravi Kumar", "plain text"},
        {"a\tb\nc\x1b[2J\x7f", "a\\x09b\\x0ac\\x1b[2J\\x7f", "C0 controls and DEL"},
        {"Kum\xc3\xa1r \xe0\xae\xb0 \xf0\x9f\x8c\x99", "Kum\xc3\xa1r \xe0\xae\xb0 \xf0\x9f\x8c\x99",
         "letters of two, three and four bytes"},
        {"\xc2\x85" "x\xc2\x9b" "2J\xc2\x9f\xc2\xa0", "\\xc2\\x85x\\xc2\\x9b2J\\xc2\\x9f\xc2\xa0",
         "C1 controls U+0085, U+009B (CSI), U+009F in UTF-8; U+00A0 is no control"},
        {"a\x9b" "2J\x80", "a\\x9b2J\\x80", "bytes 0x80 to 0x9F that no sequence holds: 8-bit C1"},
        {"\xc4\x81\xe2\x80\x9c", "\xc4\x81\xe2\x80\x9c",
         "0x81 and 0x9C inside well-formed sequences (U+0101, U+201C)"},
        {"\xff\xc3(", "\\xff\\xc3(", "other malformed bytes: a byte no sequence starts, a lead cut short"},
        {"\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80", "\\xc0\\xaf\\xed\\xa0\\x80\\xf4\\x90\\x80\\x80",
         "an overlong '/', a surrogate U+D800, beyond U+10FFFF: each byte shown"},
        {"\xe0\xae", "\\xe0\\xae", "a three-byte sequence cut short at the end"},
    };
    for (const Case& c : cases) EXPECT_EQ(escaped_for_message(c.text), c.shown) << c.what;
}

}  // namespace
}  // namespace velor
