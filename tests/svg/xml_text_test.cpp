// Text in the SVG document: markup characters become references, and what
// XML cannot hold becomes U+FFFD, so no text can break the document.
#include "svg/xml_text.h"

#include <gtest/gtest.h>

#include <string>

namespace velor {
namespace {

// Bytes that are not valid UTF-8 are replaced one by one, so the three bytes of a surrogate give
// three U+FFFD. U+FFFE is well formed and gives just one for its three bytes.
TEST(XmlText, EscapesMarkupAndReplacesWhatXmlCannotHold) {
    struct Case {
        const char* what;
        // A std::string, because one case ends in a NUL byte, at which a C string would stop.
        std::string text;
        std::string expected;
    } cases[] = {
        {"plain", "Ravi Kumar", "Ravi Kumar"},
        {"markup", "<b>&</b>", "&lt;b&gt;&amp;&lt;/b&gt;"},
        {"quotes, for attribute values", "\"O'Neil\"", "&quot;O&apos;Neil&quot;"},
        {"an entity written out stays text", "&amp;", "&amp;amp;"},
        {"a closing comment or CDATA", "--> ]]>", "--&gt; ]]&gt;"},
        {"UTF-8 kept", "\xe0\xae\xb0\xe0\xae\xb5\xe0\xae\xbf \xc2\xb0 \xf0\x9f\x99\x82",
         "\xe0\xae\xb0\xe0\xae\xb5\xe0\xae\xbf \xc2\xb0 \xf0\x9f\x99\x82"},
        {"tab and line feed allowed", "a\tb\nc", "a\tb\nc"},
        {"other controls replaced", std::string("a\x01" "b\x1f", 4) + std::string(1, '\0'),
         "a\xef\xbf\xbd" "b\xef\xbf\xbd\xef\xbf\xbd"},
        {"a stray continuation byte", "a\x80z", "a\xef\xbf\xbdz"},
        {"a cut sequence at the end", "a\xe0\xae", "a\xef\xbf\xbd\xef\xbf\xbd"},
        {"an overlong form", "\xc0\xbc", "\xef\xbf\xbd\xef\xbf\xbd"},
        {"a surrogate", "\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
        {"U+FFFE and U+FFFF, which XML refuses", "a\xef\xbf\xbe\xef\xbf\xbfz", "a\xef\xbf\xbd\xef\xbf\xbdz"},
    };
    for (const Case& c : cases) {
        // The output must not be escaped a second time: "<" gives "&lt;", not "&amp;lt;", while an
        // ampersand already in the input is escaped even where it begins an entity.
        EXPECT_EQ(xml_text(c.text), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace velor
