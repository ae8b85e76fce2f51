/*
 * Checks the moonrise and moonset search in two independent ways. The fixture test takes each
 * row's span from the almanac and allows a minute's difference from the reference times. The other
 * test builds its own spans and places, works the answer out by plain sampling, and demands the
 * same second, or the same absence of an event. There the rise-only search must also agree with
 * the rise of the paired one.
 */
#include "festivals/moon_rise.h"

#include <gtest/gtest.h>

#include <sstream>

#include "almanac/instant.h"
#include "almanac/panchangam.h"
#include "almanac/search.h"
#include "base/angles.h"
#include "support/fixture_table.h"

namespace velor {
namespace {

using test_support::FixtureRow;

// Reading stops at the first token that is not an integer, and an empty cell gives an empty list,
// which stands for no event.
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
    // The first match is the earliest only if the reference times ascend.
    std::optional<std::int64_t> want;
    for (std::int64_t s : ref)
        if (s >= from && s < to) { want = s; break; }
    // A reference rise 30 s before the span is not wanted, yet a search 40 s later than it would
    // rightly report one 10 s inside.
    for (std::int64_t s : ref)
        if (std::llabs(s - from) <= 60 || std::llabs(s - to) <= 60) return;
    // A failure leaves only this helper, so the caller goes on; past this line both are filled or
    // both empty, which makes reading *want valid.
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

// Every 20-minute sample's height computed, each change bisected: what the
// search must give, the samples it tells from an earlier height included.
MoonRiseSet every_sample(std::int64_t from, std::int64_t to, Observer place) {
    MoonRiseSet r;
    const auto above = [&](std::int64_t s) {
        return moon_upper_limb_height(day_time_of(s), place) >= 0.0;
    };
    // Starting one second early lets a change at the very second from count as inside the span.
    std::int64_t before = from - 1;
    bool was_above = above(before);
    while (before < to - 1 && !(r.rise && r.set)) {
        // The last step is cut to end at to - 1: for the span 0 to 3000 the samples are -1, 1199,
        // 2399 and 2999. A rise and set between two neighbouring samples go unseen, and the search
        // must miss them too.
        const std::int64_t after = std::min<std::int64_t>(before + 1200, to - 1);
        const bool is_above = above(after);
        if (is_above != was_above) {
            std::optional<std::int64_t>& slot = is_above ? r.rise : r.set;
            if (!slot)
                slot = first_second_reached(before, after,
                                            [&](std::int64_t s) { return above(s) == is_above; });
        }
        before = after;
        was_above = is_above;
    }
    return r;
}

// From the equator to both poles, spans of a day and a little more or less,
// over three thousand years.
TEST(MoonRise, TheSecondsOfComputingEverySample) {
    int differ = 0;
    for (int i = 0; i < 600; ++i) {
        // 37 shares no factor with 181, so the first 181 passes visit every whole degree from -90
        // to 90.
        const double latitude = -90.0 + (i * 37 % 181);
        const Observer place{deg_to_rad(-180.0 + (i * 53 % 360)), deg_to_rad(latitude)};
        const std::int64_t from = -40000000000LL + static_cast<std::int64_t>(i) * 131111111LL;
        // Lengths run from 77400 s (21.5 hours) to 95400 s (26.5 hours).
        const std::int64_t to = from + 86400 + (i % 7) * 3000 - 9000;
        const MoonRiseSet want = every_sample(from, to, place);
        const MoonRiseSet got = moon_rise_set(from, to, place);
        const std::optional<std::int64_t> rise = first_moonrise(from, to, place);
        if (got.rise != want.rise || got.set != want.set || rise != want.rise) {
            ++differ;
            ADD_FAILURE() << "latitude " << latitude << " from " << from << ": rise "
                          << want.rise.value_or(-1) << " expected, " << got.rise.value_or(-1)
                          << " got; set " << want.set.value_or(-1) << " expected, "
                          << got.set.value_or(-1) << " got";
        }
        if (differ > 5) break;
    }
}

}  // namespace
}  // namespace velor
