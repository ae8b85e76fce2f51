// The names of a batch's SVG files: the line number and a safe form of the
// name, whatever the name holds.
#include "svg/request_svg.h"

#include <gtest/gtest.h>

#include <string>

namespace velor {
namespace {

// Numbers are padded to four digits, and a longer one is kept whole. In the name, a run of unsafe
// characters becomes one underscore and none is left at either end, so "../../etc/passwd" gives
// "etc_passwd". A name with nothing to keep leaves the number alone, without a dash, and 58
// letters are cut to 40.
TEST(BatchSvgFileName, LineNumberAndASafeFormOfTheName) {
    struct Case {
        long line;
        std::string name;
        std::string expected;
    } cases[] = {
        {1, "Ravi", "0001-Ravi.svg"},
        {12345, "Ravi Kumar", "12345-Ravi_Kumar.svg"},
        {7, "", "0007.svg"},
        {7, "../../etc/passwd", "0007-etc_passwd.svg"},
        {7, "..", "0007.svg"},
        {7, ".hidden", "0007-hidden.svg"},
        {7, "a/b\\c:d", "0007-a_b_c_d.svg"},
        {7, "<b>Tom & \"Jerry\"</b>", "0007-b_Tom_Jerry_b.svg"},
        {7, "Rome, the Ides", "0007-Rome_the_Ides.svg"},
        {7, "\xe0\xae\xb0\xe0\xae\xb5\xe0\xae\xbf", "0007.svg"},  // Tamil script only
        {7, "x\xe0\xae\xb0y", "0007-x_y.svg"},
        {7, "trailing-_", "0007-trailing.svg"},
        {7, std::string(58, 'z'), "0007-" + std::string(40, 'z') + ".svg"},
    };
    for (const Case& c : cases) {
        const std::string got = batch_svg_file_name(c.line, c.name);
        EXPECT_EQ(got, c.expected) << "line " << c.line << ", name '" << c.name << "'";
        // Checked apart from the expected text: without a slash the result stays one path
        // component, and it must not start with a dot.
        EXPECT_EQ(got.find('/'), std::string::npos);
        EXPECT_NE(got.front(), '.');
    }
}

TEST(RequestSvgHeading, TakesTheEntriesAsGivenAndNamesTheAyanamsa) {
    HoroscopeRequest request;
    request.local.year = 1991;
    request.zone_minutes = 330;
    request.longitude_degrees = 80.25;
    request.latitude_degrees = -13.5;
    set_request_name(request, "Ravi");
    const SvgHeading heading = request_svg_heading(request);
    EXPECT_EQ(heading.name, "Ravi");
    EXPECT_EQ(heading.local.year, 1991);
    EXPECT_EQ(heading.zone_minutes, 330);
    EXPECT_EQ(heading.longitude_degrees, 80.25);
    EXPECT_EQ(heading.latitude_degrees, -13.5);
    // No ayanamsa is set on the request above, so this is the name a default request gives.
    EXPECT_EQ(heading.ayanamsa_name, "velor");
}

}  // namespace
}  // namespace velor
