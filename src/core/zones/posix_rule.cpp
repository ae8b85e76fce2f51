#include "zones/posix_rule.h"

#include <date/date.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace velor {
namespace {

// Reads a rule's text from the front, each step taking what it understood.
struct Reader {
    std::string_view rest;

    bool take(char c) {
        if (rest.empty() || rest.front() != c) return false;
        rest.remove_prefix(1);
        return true;
    }
    bool digit_next() const { return !rest.empty() && std::isdigit(static_cast<unsigned char>(rest.front())); }

    // Digits as a number, up to `most`.
    std::optional<int> number(int most) {
        if (!digit_next()) return std::nullopt;
        int value = 0;
        while (digit_next()) {
            value = value * 10 + (rest.front() - '0');
            rest.remove_prefix(1);
            if (value > most) return std::nullopt;
        }
        return value;
    }

    // A zone abbreviation: three or more letters, or anything but '>' between
    // '<' and '>' ("<+0530>" names a numeric one).
    std::optional<std::string> abbreviation() {
        std::size_t length = 0;
        if (take('<')) {
            length = rest.find('>');
            if (length == std::string_view::npos) return std::nullopt;
            std::string name(rest.substr(0, length));
            rest.remove_prefix(length + 1);
            return name;
        }
        while (length < rest.size() && std::isalpha(static_cast<unsigned char>(rest[length]))) ++length;
        if (length < 3) return std::nullopt;
        std::string name(rest.substr(0, length));
        rest.remove_prefix(length);
        return name;
    }

    // [+-]hh[:mm[:ss]] as seconds, hours up to `most_hours`.
    std::optional<int> clock(int most_hours) {
        const int sign = take('-') ? -1 : (take('+'), 1);
        const std::optional<int> hours = number(most_hours);
        if (!hours) return std::nullopt;
        int seconds = *hours * 3600;
        for (int unit : {60, 1}) {
            if (!take(':')) break;
            const std::optional<int> part = number(59);
            if (!part) return std::nullopt;
            seconds += *part * unit;
        }
        return sign * seconds;
    }

    // ",Jn", ",n" or ",Mm.w.d", then an optional "/time".
    std::optional<PosixRuleDay> change() {
        PosixRuleDay day;
        if (!take(',')) return std::nullopt;
        std::optional<int> n;
        if (take('J')) {
            day.form = PosixRuleDay::Form::julian_no_leap;
            n = number(365);
            if (n && *n < 1) return std::nullopt;
            day.day = n.value_or(0);
        } else if (take('M')) {
            day.form = PosixRuleDay::Form::month_week_day;
            const int month = number(12).value_or(0);
            const int week = take('.') ? number(5).value_or(0) : 0;
            if (month < 1 || week < 1 || !take('.')) return std::nullopt;
            n = number(6);
            day.month = month;
            day.week = week;
            day.day = n.value_or(0);
        } else {
            day.form = PosixRuleDay::Form::zero_based;
            n = number(365);
            day.day = n.value_or(0);
        }
        if (!n) return std::nullopt;
        if (take('/')) {
            const std::optional<int> at = clock(167);
            if (!at) return std::nullopt;
            day.seconds = *at;
        }
        return day;
    }
};

ZoneOffset zone_offset(std::string abbreviation, int seconds) {
    const bool numeric = !abbreviation.empty() && (abbreviation[0] == '+' || abbreviation[0] == '-');
    return ZoneOffset{seconds, numeric ? std::string() : std::move(abbreviation)};
}

// The first day (days from 1970-01-01) of the rule's day in a year.
std::int64_t change_day(const PosixRuleDay& day, date::year year) {
    using date::sys_days;
    const sys_days january_first{year / date::January / 1};
    switch (day.form) {
        case PosixRuleDay::Form::julian_no_leap: {
            // Day 1 .. 365; from 1 March on a leap year has one day more before it.
            const int leap_day = (year.is_leap() && day.day >= 60) ? 1 : 0;
            return (january_first + date::days{day.day - 1 + leap_day}).time_since_epoch().count();
        }
        case PosixRuleDay::Form::zero_based:
            return (january_first + date::days{day.day}).time_since_epoch().count();
        case PosixRuleDay::Form::month_week_day: break;
    }
    const date::month month{static_cast<unsigned>(day.month)};
    const date::weekday weekday{static_cast<unsigned>(day.day)};
    const sys_days first{year / month / date::weekday_indexed{weekday, 1}};
    if (day.week < 5) return (first + date::weeks{day.week - 1}).time_since_epoch().count();
    return sys_days{year / month / date::weekday_last{weekday}}.time_since_epoch().count();
}

// The UT instant (seconds from 1970) of a change in a year, its local time
// read on the clock in force before it.
std::int64_t change_instant(const PosixRuleDay& day, date::year year, int offset_before) {
    return change_day(day, year) * 86400 + day.seconds - offset_before;
}

}  // namespace

std::optional<PosixRule> parse_posix_rule(std::string_view text) {
    Reader reader{text};
    PosixRule rule;
    const std::optional<std::string> standard_name = reader.abbreviation();
    const std::optional<int> standard_west = reader.clock(24);
    if (!standard_name || !standard_west) return std::nullopt;
    rule.standard = zone_offset(*standard_name, -*standard_west);
    if (reader.rest.empty()) return rule;

    const std::optional<std::string> daylight_name = reader.abbreviation();
    if (!daylight_name) return std::nullopt;
    int daylight_seconds = rule.standard.seconds + 3600;
    if (!reader.rest.empty() && reader.rest.front() != ',') {
        const std::optional<int> daylight_west = reader.clock(24);
        if (!daylight_west) return std::nullopt;
        daylight_seconds = -*daylight_west;
    }
    rule.daylight = zone_offset(*daylight_name, daylight_seconds);
    const std::optional<PosixRuleDay> start = reader.change();
    const std::optional<PosixRuleDay> end = start ? reader.change() : std::nullopt;
    if (!end || !reader.rest.empty()) return std::nullopt;
    rule.has_daylight = true;
    rule.start = *start;
    rule.end = *end;
    return rule;
}

ZoneOffset posix_rule_offset(const PosixRule& rule, std::int64_t unix_seconds) {
    if (!rule.has_daylight) return rule.standard;
    // The changes of the instant's year and of the years either side, in
    // order; at equal instants the end of one year's daylight time comes
    // before the start of the next year's, so that a clock whose daylight
    // time ends and begins at the turn of the year keeps it.
    struct Change {
        std::int64_t at;
        bool to_daylight;
    };
    const std::int64_t day = unix_seconds / 86400 - (unix_seconds % 86400 < 0 ? 1 : 0);
    const date::year year = date::year_month_day{date::sys_days{date::days{day}}}.year();
    std::array<Change, 6> changes{};
    std::size_t count = 0;
    for (const date::year y : {year - date::years{1}, year, year + date::years{1}}) {
        changes[count++] = {change_instant(rule.start, y, rule.standard.seconds), true};
        changes[count++] = {change_instant(rule.end, y, rule.daylight.seconds), false};
    }
    std::sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) {
        return a.at != b.at ? a.at < b.at : (!a.to_daylight && b.to_daylight);
    });
    bool daylight = false;
    for (const Change& c : changes) {
        if (c.at > unix_seconds) break;
        daylight = c.to_daylight;
    }
    return daylight ? rule.daylight : rule.standard;
}

}  // namespace velor
