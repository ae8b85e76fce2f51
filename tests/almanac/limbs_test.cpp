#include "almanac/limbs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "almanac/instant.h"
#include "almanac/limb_names.h"
#include "almanac/panchangam.h"
#include "base/angles.h"
#include "support/fixture_table.h"

namespace velor {
namespace {

using test_support::civil_date;
using test_support::FixtureRow;
using test_support::number;
using test_support::read_fixture;
using test_support::seconds_of_julian_day;
using test_support::zone_minutes;

TEST(LimbNames, TheSixtyKaranasAndTheThirtyThithis) {
    struct Case {
        int number;
        const char* karana;
    } karanas[] = {{1, "Kimstughna"}, {2, "Bava"},     {3, "Balava"},      {8, "Vishti"},
                   {9, "Bava"},       {57, "Vishti"},  {58, "Shakuni"},    {59, "Chatushpada"},
                   {60, "Naga"},      {0, ""},         {61, ""}};
    for (const Case& c : karanas) EXPECT_STREQ(karana_name(c.number), c.karana) << c.number;

    EXPECT_STREQ(thithi_name(1), "Prathamai");
    EXPECT_STREQ(thithi_name(15), "Pournami");
    EXPECT_STREQ(thithi_name(16), "Prathamai");
    EXPECT_STREQ(thithi_name(30), "Amavaasai");
    EXPECT_EQ(thithi_paksha_index(15), 1);
    EXPECT_EQ(thithi_paksha_index(16), 0);
    EXPECT_STREQ(yoga_names[0], "Vishkambha");
    EXPECT_STREQ(yoga_names[26], "Vaidhriti");
}

struct ReferenceLimb {
    int number;
    int pada;
    std::int64_t ends;
    std::string ends_text;
};

const LimbList& list_of(const Panchangam& p, const std::string& limb) {
    if (limb == "thithi") return p.thithi;
    if (limb == "nakshatra") return p.nakshatra;
    if (limb == "yoga") return p.yoga;
    return p.karana;
}

// Every day of limbs.csv: the day's span from the program's Hindu sunrise to
// the next one, each limb in force at sunrise and every one that begins
// before the next sunrise, the same numbers in the same order as the
// reference's and each end within 5 minutes of it. The padas are listed by
// the same search over the 108 quarters.
TEST(Panchangam, LimbEndsWithinFiveMinutesOfTheReference) {
    const auto rows = read_fixture("limbs.csv");
    ASSERT_FALSE(rows.empty());
    std::map<std::string, std::map<std::string, std::vector<ReferenceLimb>>> days;
    std::map<std::string, FixtureRow> day_rows;
    for (const auto& row : rows) {
        const std::string key = row.at("date") + " " + row.at("place");
        day_rows[key] = row;
        days[key][row.at("limb")].push_back(
            {std::stoi(row.at("number")), row.at("pada").empty() ? 0 : std::stoi(row.at("pada")),
             seconds_of_julian_day(number(row, "end_jd")), row.at("end_ut")});
    }
    for (const auto& [key, limbs] : days) {
        const FixtureRow& row = day_rows[key];
        PanchangamRequest request;
        request.date = civil_date(row.at("date"));
        request.zone_minutes = zone_minutes(row.at("zone"));
        request.place = Observer{deg_to_rad(number(row, "longitude")), deg_to_rad(number(row, "latitude"))};
        const Panchangam p = panchangam(request);
        EXPECT_LE(std::llabs(p.span_start - seconds_of_julian_day(number(row, "sunrise_jd"))), 60)
            << key << " sunrise";

        for (const auto& [limb, expected] : limbs) {
            LimbList pada_list;
            if (limb == "pada")
                pada_list = limbs_of_span(Limb::pada, request.ayanamsa, p.span_start, p.span_end);
            const LimbList& list = limb == "pada" ? pada_list : list_of(p, limb);
            std::vector<LimbEntry> got(list.entries.begin(), list.entries.begin() + list.count);
            std::vector<ReferenceLimb> want = expected;
            // A limb that ends within the tolerance of a sunrise may end on
            // the other side of it in one of the two: the lists then differ
            // by that one entry at their start or their end.
            const auto near = [](std::int64_t a, std::int64_t b) { return std::llabs(a - b) <= 300; };
            if (got.size() > want.size() && near(got.front().ends, p.span_start)) got.erase(got.begin());
            if (want.size() > got.size() && near(want.front().ends, p.span_start)) want.erase(want.begin());
            if (got.size() > want.size() && near(got[got.size() - 2].ends, p.span_end)) got.pop_back();
            if (want.size() > got.size() && near(want[want.size() - 2].ends, p.span_end)) want.pop_back();
            ASSERT_EQ(got.size(), want.size()) << key << " " << limb;
            for (std::size_t i = 0; i < got.size(); ++i) {
                const LimbEntry& entry = got[i];
                const ReferenceLimb& ref = want[i];
                if (limb == "pada") {
                    EXPECT_EQ((entry.number - 1) / 4 + 1, ref.number) << key << " pada " << i;
                    EXPECT_EQ((entry.number - 1) % 4 + 1, ref.pada) << key << " pada " << i;
                } else {
                    EXPECT_EQ(entry.number, ref.number) << key << " " << limb << " " << i;
                }
                const double apart = static_cast<double>(entry.ends - ref.ends);
                EXPECT_LE(std::fabs(apart), 300.0)
                    << key << " " << limb << " " << ref.number << ": expected end " << ref.ends_text
                    << ", difference " << apart << " s";
            }
        }
        const ReferenceLimb& first_pada = limbs.at("pada").front();
        if (std::llabs(first_pada.ends - p.span_start) > 300) {
            EXPECT_EQ(p.nakshatra_pada, first_pada.pada) << key << " pada at sunrise";
        }
    }
}

// A year of days at Chennai: each list runs on from the part in force at
// sunrise through consecutive parts, each ending after the one before, the
// last at or after the next sunrise; and each day begins with the part the
// day before ended in, or the next one if that ended at the sunrise.
TEST(Panchangam, NoLimbSkippedOrTwiceOverAYear) {
    PanchangamRequest request;
    request.zone_minutes = 330;
    request.place = Observer{deg_to_rad(80.2707), deg_to_rad(13.0827)};
    CalendarTime date{0, 2026, 1, 1, 0, 0, 0};
    std::map<int, LimbEntry> last_of_day;
    for (int d = 0; d < 365; ++d, date = date_after(date, 1)) {
        request.date = date;
        const Panchangam p = panchangam(request);
        int limb_index = 0;
        for (const LimbList* list : {&p.thithi, &p.nakshatra, &p.yoga, &p.karana}) {
            const int parts = limb_index == 0 ? 30 : limb_index == 3 ? 60 : 27;
            ASSERT_GE(list->count, 1);
            for (int i = 1; i < list->count; ++i) {
                const LimbEntry& before = list->entries[static_cast<std::size_t>(i - 1)];
                const LimbEntry& now = list->entries[static_cast<std::size_t>(i)];
                EXPECT_EQ(now.number, before.number % parts + 1) << date.month << "-" << date.day;
                EXPECT_GT(now.ends, before.ends);
                EXPECT_LT(before.ends, p.span_end);
            }
            EXPECT_GE(list->entries[static_cast<std::size_t>(list->count - 1)].ends, p.span_end);
            if (last_of_day.count(limb_index)) {
                const LimbEntry& yesterday = last_of_day[limb_index];
                const int first = list->entries[0].number;
                EXPECT_TRUE(first == yesterday.number ||
                            (yesterday.ends == p.span_start && first == yesterday.number % parts + 1))
                    << date.month << "-" << date.day << " limb " << limb_index;
            }
            last_of_day[limb_index] = list->entries[static_cast<std::size_t>(list->count - 1)];
            ++limb_index;
        }
    }
}

}  // namespace
}  // namespace velor
