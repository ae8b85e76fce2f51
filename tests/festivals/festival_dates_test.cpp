#include "festivals/almanac_days.h"

#include <gtest/gtest.h>

#include <map>

#include "almanac/instant.h"
#include "almanac/limbs.h"
#include "base/angles.h"
#include "festivals/festival_rules.h"
#include "festivals/moon_rise.h"

namespace velor {
namespace {

// Chennai, as the calendar rules' worked examples (section 4.4).
AlmanacPlace chennai() {
    AlmanacPlace w;
    w.zone_minutes = 330;
    w.place = Observer{deg_to_rad(80.27), deg_to_rad(13.08)};
    return w;
}

std::vector<AlmanacDay> year_of(int year) {
    CalendarTime first{};
    first.year = static_cast<std::int16_t>(year);
    first.month = 1;
    first.day = 1;
    CalendarTime next = first;
    next.year = static_cast<std::int16_t>(year + 1);
    const int count = static_cast<int>((local_midnight(next, 0) - local_midnight(first, 0)) / 86400);
    return almanac_days(first, count, chennai());
}

std::string date_of(const AlmanacDay& d) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.date.year, d.date.month, d.date.day);
    return text;
}

// The worked examples of the calendar rules (section 4.4).
TEST(FestivalDates, WorkedExamplesAtChennai) {
    const std::vector<std::pair<std::string, std::string>> examples = {
        {"2027-01-22", "Thaipusam"},       {"2027-08-24", "Krishna Jayanthi"},
        {"2027-09-04", "Vinayaka Chathurthi"}, {"2028-10-17", "Deepavali"},
        {"2031-01-06", "Pradosham"},       {"2027-03-04", "Ekadasi"},
        {"2027-02-23", "Sankatahara Chathurthi"}};
    std::map<int, std::vector<AlmanacDay>> years;
    for (const auto& [date, name] : examples) {
        const int year = std::stoi(date.substr(0, 4));
        if (!years.count(year)) years[year] = year_of(year);
        std::vector<std::string> dates;
        for (const AlmanacDay& d : years[year])
            for (int f : d.festivals)
                if (festival_rules[static_cast<std::size_t>(f)].name == name &&
                    date_of(d).substr(0, 7) == date.substr(0, 7))
                    dates.push_back(date_of(d));
        EXPECT_NE(std::find(dates.begin(), dates.end(), date), dates.end()) << name << " " << date;
    }
}

// The moment of a date, told here from the day's own sunrise and sunset
// (doubles, not the run's rounded seconds); none where the rule has none.
std::optional<double> moment_at(const std::vector<AlmanacDay>& days, std::size_t i,
                                DecidingMoment moment, const AlmanacPlace& where) {
    const SolarDay& s = days[i].solar;
    if (!s.sunrise || !s.sunset || !s.next_sunrise) return std::nullopt;
    const double sr = *s.sunrise, ss = *s.sunset, nsr = *s.next_sunrise;
    switch (moment) {
        case DecidingMoment::sunrise: return sr;
        case DecidingMoment::midday: return (sr + ss) / 2;
        case DecidingMoment::madhyahna: return std::nullopt;  // a period: left to the run
        case DecidingMoment::sunset: return ss;
        case DecidingMoment::evening: return ss + (nsr - ss) / 5;
        case DecidingMoment::nishita: return ss + (nsr - ss) / 2;
        case DecidingMoment::arunodaya: {
            if (i == 0 || !days[i - 1].solar.sunset) return std::nullopt;
            return sr - 2 * (sr - *days[i - 1].solar.sunset) / 15;
        }
        case DecidingMoment::moonrise: {
            const std::int64_t end = *s.next_sunrise;
            const auto rise = moon_rise_set(*s.sunrise, end, where.place).rise;
            if (!rise) return std::nullopt;
            return static_cast<double>(*rise);
        }
    }
    return std::nullopt;
}

// The limb (1-based) in force at an instant, and whether a boundary lies
// within ten minutes of it (where the rules allow either date).
struct LimbSeen {
    int number;
    bool near_boundary;
};
LimbSeen limb_seen(Limb limb, double s, const AyanamsaChoice& choice) {
    const auto at = [&](double x) {
        return limb_part_at(limb, choice, day_time_of(static_cast<std::int64_t>(std::floor(x)))) + 1;
    };
    const int n = at(s);
    return {n, at(s - 600) != n || at(s + 600) != n};
}

// Every festival of 2000-2050 at Chennai by its rule, checked here from the
// limb in force at each date's moment (limb_part_at, not the run's lists):
// the kept date has the limb at its moment, or, where no date has it, the
// date's moment lies before the limb and the next date's after it; with
// the earlier tie-break the date before has another limb at its moment,
// with the later the date after. Dates whose deciding moment lies within
// ten minutes of a limb boundary are passed over. Each annual lunar
// festival falls once a year at most (none in a year whose month is the
// adhika one's nija twin only when it falls across the year's end).
TEST(FestivalDates, EveryFestivalOf2000To2050AtChennaiFollowsItsRule) {
    const AlmanacPlace where = chennai();
    int checked = 0, passed_over = 0;
    for (int year = 2000; year <= 2050; ++year) {
        const std::vector<AlmanacDay> days = year_of(year);
        std::map<int, int> per_year;
        for (std::size_t i = 1; i + 1 < days.size(); ++i) {
            for (int f : days[i].festivals) {
                const FestivalRule& rule = festival_rules[static_cast<std::size_t>(f)];
                ++per_year[f];
                if (rule.kind != FestivalKind::thithi && rule.kind != FestivalKind::nakshatra) continue;
                const Limb limb = rule.kind == FestivalKind::thithi ? Limb::thithi : Limb::nakshatra;
                const auto here = moment_at(days, i, rule.moment, where);
                if (!here) continue;
                const LimbSeen seen = limb_seen(limb, *here, where.ayanamsa);
                const auto before = moment_at(days, i - 1, rule.moment, where);
                const auto after = moment_at(days, i + 1, rule.moment, where);
                const LimbSeen seen_before = before ? limb_seen(limb, *before, where.ayanamsa) : LimbSeen{0, false};
                const LimbSeen seen_after = after ? limb_seen(limb, *after, where.ayanamsa) : LimbSeen{0, false};
                if (seen.near_boundary || seen_before.near_boundary || seen_after.near_boundary) {
                    ++passed_over;
                    continue;
                }
                const int parts = limb_parts(limb);
                const int prior = (rule.limb + parts - 2) % parts + 1;
                const int next = rule.limb % parts + 1;
                const bool prevails = seen.number == rule.limb;
                const bool skipped_over = seen.number == prior && seen_after.number == next;
                const bool skipped_before = seen_before.number == prior && seen.number == next &&
                                            rule.moment == DecidingMoment::nishita;
                EXPECT_TRUE(prevails || skipped_over || skipped_before)
                    << rule.name << " on " << date_of(days[i]) << ": limb at the moment "
                    << seen.number << ", expected " << rule.limb;
                if (prevails && rule.tie == TieBreak::earlier) {
                    EXPECT_NE(seen_before.number, rule.limb) << rule.name << " on " << date_of(days[i])
                                                             << ": the date before has it too";
                }
                if (prevails && rule.tie == TieBreak::later) {
                    EXPECT_NE(seen_after.number, rule.limb) << rule.name << " on " << date_of(days[i])
                                                            << ": the date after has it too";
                }
                ++checked;
            }
        }
        for (int r = 0; r < festival_count; ++r) {
            const FestivalRule& rule = festival_rules[static_cast<std::size_t>(r)];
            if (!rule.major || rule.kind == FestivalKind::in_solar_month) continue;
            EXPECT_LE(per_year[r], 1) << rule.name << " in " << year;
            if (rule.kind == FestivalKind::solar_day || rule.kind == FestivalKind::nakshatra) {
                EXPECT_EQ(per_year[r], 1) << rule.name << " in " << year;
            }
        }
        EXPECT_GE(per_year[19], 12) << "Amavasai days in " << year;
    }
    EXPECT_GT(checked, 51 * 100);
    EXPECT_LT(passed_over, checked / 10);
}

}  // namespace
}  // namespace velor
