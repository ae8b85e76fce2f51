/*
 * Checks the two text lines that show a longitude as nakshatra and sign: one written into a row of
 * the page, the other into a caller's buffer. Worked lines fix the exact text, then a large set of
 * longitudes compares each formatter with snprintf given the same readings. The two lines reduce
 * differently: the body line wraps the angle and then scales it, while the nakshatra line scales
 * first and then wraps, so they can disagree just below a full turn.
 */
#include "report/body_lines.h"

#include <gtest/gtest.h>

#include "support/page_rows.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/angles.h"
#include "reckoning/ayanamsa.h"
#include "reckoning/sign_names.h"
#include "reckoning/zodiac_division.h"

namespace velor {
namespace {

using test_support::cleared;
using test_support::row_text;

// The one-radian line is 46 characters long: from column 31 it ends at column 76, and its trailing
// blank takes column 77, the last before the line end.
TEST(BodyLine, WrittenAtColumn31CharacterForCharacter) {
    struct Case {
        const char* source;
        double x;
        const char* line;
    } cases[] = {
        {"zero", 0.0, "  0.000 deg., Aswini  0%, Mesham  0%"},
        {"one radian, the longest names of a body line", 1.0,
         " 57.296 deg., Mrugasirsham 29%, Vrishabham 90%"},
        {"two radians, the name with its own trailing blank", 2.0,
         "114.592 deg., Aayilyam  59%, Katakam 81%"},
        {"negative: shown in [0, 360)", -0.1, "354.270 deg., Revathi 57%, Meenam 80%"},
        {"more than one turn", 7.0, " 41.070 deg., Rohini  8%, Vrishabham 36%"},
        // Reduces into the sliver past the last sign: sign index 12 and
        // nakshatra index 27, which is named as the first nakshatra again.
        {"a hair below zero", -1e-10, "360.000 deg., Aswini  0%, Soonyam  0%"},
    };
    for (const Case& c : cases) {
        Page page = cleared();
        // Something already there shows the blank written after the text.
        page.cells[cell(33, 31 + static_cast<int>(std::string(c.line).size()))] = '#';
        format_body_line(page, 0, 31, 33, c.x);
        const std::string line = c.line;
        // A row has 78 text columns, 31 before the text and 47 from there on.
        const std::string expected = std::string(31, ' ') + line + std::string(47 - line.size(), ' ');
        EXPECT_EQ(row_text(page, 33), expected) << c.source;
        // The line end in columns 78 and 79 must survive the write.
        EXPECT_EQ(page.cells[cell(33, 78)], '\r') << c.source;
        EXPECT_EQ(page.cells[cell(33, 79)], '\n') << c.source;
        EXPECT_EQ(row_text(page, 32), std::string(78, ' ')) << c.source;
        EXPECT_EQ(row_text(page, 34), std::string(78, ' ')) << c.source;
    }
}

TEST(BodyLine, NonFiniteLongitudeIsShownAsZero) {
    Page page = cleared();
    // Here the row is given by the starting cell and the row argument is 0; the test above starts
    // at 0 and passes row 33. Both must place the text alike.
    format_body_line(page, cell(30, 0), 31, 0, std::numeric_limits<double>::quiet_NaN());
    format_body_line(page, cell(31, 0), 31, 0, -std::numeric_limits<double>::infinity());
    const std::string expected =
        std::string(31, ' ') + "  0.000 deg., Aswini  0%, Mesham  0%" + std::string(11, ' ');
    EXPECT_EQ(row_text(page, 30), expected);
    EXPECT_EQ(row_text(page, 31), expected);
}

// Longitudes of every kind a line meets: any number of turns either way,
// and a hair either side of every sign, nakshatra and per-cent boundary.
std::vector<double> longitudes_to_compare() {
    // The fixed seed repeats the same draws on each run, so a failure can be reproduced.
    std::mt19937_64 draw(1620);
    std::uniform_real_distribution<double> turns(-4 * two_pi, 5 * two_pi);
    std::vector<double> x;
    for (int i = 0; i < 200000; ++i) x.push_back(turns(draw));
    for (int k = -2700; k <= 2700; ++k) {
        // 2700 is 27 nakshatras x 100 per cent and 1200 is 12 signs x 100. For k = 100 these are
        // the ends of the first nakshatra and the first sign.
        for (const double boundary : {k * two_pi / 2700.0, k * two_pi / 1200.0}) {
            x.push_back(boundary);
            // The nearest doubles on either side show whether truncation falls on the correct side
            // of the boundary.
            x.push_back(std::nextafter(boundary, -10.0));
            x.push_back(std::nextafter(boundary, 10.0));
        }
    }
    // -0.0 would print with a minus sign if it reached the text unreduced, and -1e-300 plus a turn
    // rounds to a full turn.
    for (const double special : {-0.0, 0.0, two_pi, -two_pi, -1e-10, 1e-300, -1e-300})
        x.push_back(special);
    return x;
}

// Both lines against snprintf of their own format with the same readings;
// the body line on a row of '#' that must keep all but the text and the
// blank after it.
TEST(BodyLine, AsSnprintfWritesItFromTheSameReadings) {
    int bad = 0;
    for (const double x : longitudes_to_compare()) {
        const ZodiacDivision sign = sign_position(x);
        const ZodiacDivision nakshatra = nakshatra_position(x);
        char printed[64];
        // The degrees and indices come from the same functions as the line's readings, so this
        // compares the layout and the printing of digits, not the astronomy.
        std::snprintf(printed, sizeof printed, "%7.3f deg., %s %2i%%, %s %2i%%",
                      body_line_degrees(x), nakshatra_name(nakshatra.index), nakshatra.percent,
                      tamil_sign_name(sign.index), sign.percent);
        Page page = cleared();
        // Only the text columns are filled, leaving the line end as cleared. A stray write beyond
        // the text and its blank would replace a '#'.
        std::memset(page.cells.data() + cell(33, 0), '#', page_text_columns);
        format_body_line(page, 0, 31, 33, x);
        std::string expected = std::string(31, '#') + printed + " ";
        expected += std::string(page_text_columns - expected.size(), '#');
        // The && raises the count only on a mismatch; all mismatches are counted but just the
        // first three are printed.
        if (row_text(page, 33) != expected && ++bad <= 3)
            ADD_FAILURE() << std::hexfloat << x << ": expected '" << expected << "', got '"
                          << row_text(page, 33) << "'";
    }
    EXPECT_EQ(bad, 0);
}

TEST(NakshatraLine, AsSnprintfWritesItFromTheSameReadings) {
    // The line's own readings: the unreduced longitude scaled, then wrapped.
    auto scaled = [](double x, double parts_per_radian, double parts) {
        // For -1e-10 the scaled value is about -4.3e-10, which wraps to just under 27 and gives
        // index 26 and 99 %. Wrapping the angle first would give index 27.
        const double s = wrap_into_period(x * parts_per_radian, parts);
        const int index = static_cast<int>(s);
        return ZodiacDivision{index, static_cast<int>((s - index) * 100.0)};
    };
    int bad = 0;
    for (const double x : longitudes_to_compare()) {
        const ZodiacDivision nakshatra = scaled(x, nakshatras_per_radian, 27.0);
        const ZodiacDivision sign = scaled(x, signs_per_radian, 12.0);
        char printed[80];
        std::snprintf(printed, sizeof printed, "Nakshatram: %s %2i%%, %s(Velor %s) %2i%%",
                      nakshatra_name(nakshatra.index), nakshatra.percent,
                      english_sign_name(sign.index), tamil_sign_name(sign.index), sign.percent);
        std::array<char, 96> text;
        const std::string_view line = format_nakshatra_line(text, x);
        // Checks both the length of the returned view and the terminator in the buffer, since
        // callers may read the text either way.
        if ((line != printed || std::string(text.data()) != printed) && ++bad <= 3)
            ADD_FAILURE() << std::hexfloat << x << ": expected '" << printed << "', got '" << line
                          << "'";
    }
    EXPECT_EQ(bad, 0);
}

std::string nakshatra_line(DayTime now, double moon_longitude) {
    std::array<char, 80> text;
    // With no zeros left in the buffer, the terminator has to come from the formatter.
    text.fill('#');
    // The line is given the Moon made sidereal for the instant.
    format_nakshatra_line(text, sidereal_longitude(now, moon_longitude));
    return std::string(text.data());
}

// In the 1900 case, -0.16635543928 x 4.297183464 = -0.7149, which wraps to 26.285: Revathi, 28 %.
// For the sign, -0.3177 wraps to 11.682: Pisces, 68 %.
TEST(NakshatraLine, ComposedFromTheSiderealMoon) {
    struct Case {
        const char* source;
        DayTime now;
        double moon;
        const char* line;
    } cases[] = {
        {"zero ayanamsa (day -552000), one radian", {-552000, 0}, 1.0,
         "Nakshatram: Mrugasirsham 29%, Taurus(Velor Vrishabham) 90%"},
        // Ayanamsa 0.36635543928 radian: sidereal -0.16635543928.
        {"1900 January 0.5, tropical 0.2", {0, 43200}, 0.2,
         "Nakshatram: Revathi 28%, Pisces(Velor Meenam) 68%"},
        {"zero ayanamsa, two radians", {-552000, 0}, 2.0,
         "Nakshatram: Aayilyam  59%, Cancer(Velor Katakam) 81%"},
        // Scaling before wrapping keeps this in the last sign and nakshatra,
        // where the body line's reduction gives index 12 and 27.
        {"zero ayanamsa, a hair below zero", {-552000, 0}, -1e-10,
         "Nakshatram: Revathi 99%, Pisces(Velor Meenam) 99%"},
        {"non-finite Moon taken as zero", {-552000, 0}, std::numeric_limits<double>::infinity(),
         "Nakshatram: Aswini  0%, Aries(Velor Mesham)  0%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nakshatra_line(c.now, c.moon), c.line) << c.source;
    }
    EXPECT_EQ(sign_position(-1e-10).index, 12) << "the body line's own reduction differs here";
}

TEST(NakshatraLine, ShortTextIsCutAndTerminated) {
    // Twelve characters hold the eleven of "Nakshatram:" and the terminator.
    std::array<char, 12> text;
    text.fill('#');
    format_nakshatra_line(text, 1.0);
    EXPECT_EQ(std::string(text.data()), "Nakshatram:");
    // An empty span has no room even for the terminator, so nothing may be written; the check is
    // that the call returns.
    format_nakshatra_line(std::span<char>(), 1.0);
}

}  // namespace
}  // namespace velor
