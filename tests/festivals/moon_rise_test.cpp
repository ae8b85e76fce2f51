#include "festivals/moon_rise.h"

#include <gtest/gtest.h>

#include <sstream>

#include "almanac/panchangam.h"
#include "base/angles.h"
#include "support/fixture_table.h"

namespace velor {
namespace {

using test_support::FixtureRow;

std::vector<std::int64_t> times(const std::string& text) {
    std::vector<std::int64_t> out;
    std::stringstream in(text);
    std::int64_t s;
    while (in >> s) out.push_back(s);
    return out;
}

// The first reference event in [from, to), or none; events within a minute
// of either end may fall on either side of it.
void expect_first(const std::optional<std::int64_t>& got, const std::vector<std::int64_t>& ref,
                  std::int64_t from, std::int64_t to, const std::string& what) {
    std::optional<std::int64_t> want;
    for (std::int64_t s : ref)
        if (s >= from && s < to) { want = s; break; }
    for (std::int64_t s : ref)
        if (std::llabs(s - from) <= 60 || std::llabs(s - to) <= 60) return;
    ASSERT_EQ(got.has_value(), want.has_value()) << what;
    if (got) {
        EXPECT_LE(std::llabs(*got - *want), 60) << what << ": expected " << *want << ", got "
                                                << *got << ", difference " << *got - *want;
    }
}

// Source: tests/almanac/fixtures/moonrise.csv, from PyEphem (tools/moonrise-fixture).
TEST(MoonRise, WithinAMinuteOfAModernEphemeris) {
    const std::vector<FixtureRow> rows = test_support::read_fixture("moonrise.csv");
    ASSERT_GE(rows.size(), 50u);
    for (const FixtureRow& row : rows) {
        PanchangamRequest r;
        r.date = test_support::civil_date(row.at("date"));
        r.zone_minutes = std::stoi(row.at("zone_minutes"));
        r.place = Observer{deg_to_rad(test_support::number(row, "longitude")),
                           deg_to_rad(test_support::number(row, "latitude"))};
        const Panchangam p = panchangam(r);
        const MoonRiseSet m = moon_rise_set(p.span_start, p.span_end, r.place);
        expect_first(m.rise, times(row.at("rises")), p.span_start, p.span_end, "rise " + row.at("date"));
        expect_first(m.set, times(row.at("sets")), p.span_start, p.span_end, "set " + row.at("date"));
    }
}

}  // namespace
}  // namespace velor
