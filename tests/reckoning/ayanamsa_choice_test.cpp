/*
 * Checks the way from an ayanamsa's text to an angle: parse_ayanamsa yields an optional choice,
 * and ayanamsa_radians and the sidereal_from functions evaluate that choice at a DayTime. Results
 * come back in radians, so the tests scale them to degrees or arc seconds before comparing.
 * Identities are compared exactly, computed angles within a tolerance, and the named models
 * against a fixture table.
 */
#include "reckoning/ayanamsa_choice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/angles.h"
#include "support/fixture_table.h"
#include "reckoning/ayanamsa.h"

namespace velor {
namespace {

using test_support::degrees_apart;
using test_support::number;
using test_support::read_fixture;
using test_support::day_time_of_julian_day;

// Letter case is ignored, but separators count: fagan-bradley parses and fagan_bradley does not.
// In the user form the year has four digits, and the value may be negative but takes no exponent,
// no bare trailing point and no 361.
TEST(ParseAyanamsa, NamesAndUserForms) {
    struct Case {
        const char* text;
        bool accepted;
        // Rejected rows leave this as {}, which is never compared.
        AyanamsaModel model;
        const char* name = nullptr;  // as the outputs show it, when not the text
    } cases[] = {
        {"velor", true, AyanamsaModel::velor},
        {"lahiri", true, AyanamsaModel::lahiri},
        {"raman", true, AyanamsaModel::raman},
        {"krishnamurti", true, AyanamsaModel::krishnamurti},
        {"fagan-bradley", true, AyanamsaModel::fagan_bradley},
        {"tropical", true, AyanamsaModel::tropical},
        {"user:2000-01-01:23.85", true, AyanamsaModel::user},
        {"user:1956-03-21:-0.5", true, AyanamsaModel::user},
        {"user:0285-03-21:0", true, AyanamsaModel::user},
        {"Lahiri", true, AyanamsaModel::lahiri, "lahiri"},
        {"FAGAN-BRADLEY", true, AyanamsaModel::fagan_bradley, "fagan-bradley"},
        {"chitrapaksha", true, AyanamsaModel::lahiri, "lahiri"},
        {"KP", true, AyanamsaModel::krishnamurti, "krishnamurti"},
        {"User:2000-01-01:23.85", true, AyanamsaModel::user, "user:2000-01-01:23.85"},
        {"chitra", false, {}},
        {"fagan_bradley", false, {}},
        {"", false, {}},
        {"user:", false, {}},
        {"user:2000-02-30:23", false, {}},   // no such day
        {"user:2000-13-01:23", false, {}},
        {"user:20000-01-01:23", false, {}},
        {"user:2000-01-01:", false, {}},
        {"user:2000-01-01:23.", false, {}},
        {"user:2000-01-01:2e1", false, {}},
        {"user:2000-01-01:361", false, {}},
        {"user:2000-01-01:23:5", false, {}},
    };
    for (const Case& c : cases) {
        const auto parsed = parse_ayanamsa(c.text);
        EXPECT_EQ(parsed.has_value(), c.accepted) << c.text;
        if (parsed && c.accepted) {
            EXPECT_EQ(parsed->model, c.model) << c.text;
            // A null name means the text must come back unchanged, as for "velor"; "KP" must come
            // back as "krishnamurti".
            EXPECT_EQ(std::string(parsed->name.data()), c.name != nullptr ? c.name : c.text) << c.text;
        }
    }
}

TEST(ParseAyanamsa, UserValueHoldsAtItsEpoch) {
    // 2000-01-01 0h UT is DayTime {36524, 43200}.
    const auto user = parse_ayanamsa("user:2000-01-01:23.85");
    ASSERT_TRUE(user);
    // Days run from noon to noon, so the midnight that opens January 1 is 43200 seconds into day
    // 36524.
    EXPECT_NEAR(ayanamsa_radians(*user, DayTime{36524, 43200}) * degrees_per_radian, 23.85, 1e-7);
    // 366 days later it has grown by the general precession, 50.39 arc seconds.
    EXPECT_NEAR(ayanamsa_radians(*user, DayTime{36890, 43200}) * degrees_per_radian * 3600.0,
                23.85 * 3600.0 + 5028.796195 * 366.0 / 36525.0, 0.01);
}

TEST(GeneralPrecession, TermsOfTheStandard) {
    EXPECT_EQ(general_precession_arcsec(0.0), 0.0);
    // At T = 1 the terms add up to their coefficients.
    EXPECT_NEAR(general_precession_arcsec(1.0),
                5028.796195 + 1.1054348 + 0.00007964 - 0.000023857 - 0.0000000383, 1e-9);
    // At T = -1 the odd powers change sign and the even ones do not, so a term given the wrong
    // power parity fails here even if it passes at T = 1. The tolerance is below the smallest
    // coefficient, so a dropped last term shows too.
    EXPECT_NEAR(general_precession_arcsec(-1.0),
                -5028.796195 + 1.1054348 - 0.00007964 - 0.000023857 + 0.0000000383, 1e-9);
}

TEST(AyanamsaChoice, VelorIsTheProgramsOwnAndTropicalIsNone) {
    const AyanamsaChoice velor_choice = velor_ayanamsa();
    const AyanamsaChoice tropical = *parse_ayanamsa("tropical");
    for (const DayTime t : {DayTime{0, 0}, DayTime{32981, 37830}, DayTime{-552000, 100}}) {
        // Exact equality: the velor choice must give the very same double as ayanamsa, not merely
        // a close one.
        EXPECT_EQ(ayanamsa_radians(velor_choice, t), ayanamsa(t));
        EXPECT_EQ(sidereal_from_mean_equinox(velor_choice, t, 1.25), sidereal_longitude(t, 1.25));
        EXPECT_EQ(sidereal_from_true_equinox(velor_choice, t, 1.25), sidereal_longitude(t, 1.25));
        EXPECT_EQ(ayanamsa_radians(tropical, t), 0.0);
        // The longitude returns untouched even from the true equinox, so no nutation is taken off
        // either.
        EXPECT_EQ(sidereal_from_true_equinox(tropical, t, 1.25), 1.25);
    }
}

// The named mean ayanamsas against the reference library (ayanamsa.csv):
// within a hundredth of an arc second over 1800 to 2100; in the far eras the
// library uses a long-term precession model and parts by a few arc seconds.
TEST(AyanamsaChoice, NamedAyanamsasMatchTheReference) {
    const auto rows = read_fixture("ayanamsa.csv");
    // With no rows the loop below would pass without comparing anything.
    ASSERT_FALSE(rows.empty());
    const char* columns[][2] = {{"lahiri", "lahiri_mean"},
                                {"raman", "raman_mean"},
                                {"krishnamurti", "krishnamurti_mean"},
                                {"fagan-bradley", "fagan_bradley_mean"}};
    for (const auto& row : rows) {
        const DayTime t = day_time_of_julian_day(number(row, "jd_ut"));
        // The search for the hyphen starts at index 1 so that a leading minus stays with the year:
        // "-0500-03-21" gives -500, "2000-01-01" gives 2000.
        const int year = std::stoi(row.at("iso_ut").substr(0, row.at("iso_ut").find('-', 1)));
        const double tolerance_arcsec = year >= 1800 && year <= 2100 ? 0.01 : 5.0;
        for (const auto& [name, column] : columns) {
            const double got = ayanamsa_radians(*parse_ayanamsa(name), t) * degrees_per_radian;
            const double expected = number(row, column);
            const double apart = degrees_apart(got, expected) * 3600.0;
            EXPECT_LE(std::fabs(apart), tolerance_arcsec)
                << name << " at " << row.at("iso_ut") << ": expected " << expected << ", got "
                << got << ", difference " << apart << " arc seconds";
        }
    }
}

}  // namespace
}  // namespace velor
