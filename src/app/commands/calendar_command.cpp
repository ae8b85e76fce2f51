#include "commands/calendar_command.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "almanac/instant.h"
#include "base/angles.h"
#include "calendar/gregorian.h"
#include "festivals/almanac_days.h"
#include "ics/calendar_ics.h"
#include "json/calendar_json.h"
#include "reckoning/ayanamsa_choice.h"
#include "request/entries.h"
#include "text/calendar_text.h"
#include "zones/zone_choice.h"
#include "zones/zone_readings.h"

namespace velor {
namespace {

std::string quoted_value(const std::string& value) { return "'" + value + "'"; }

CommandOutput bad(const char* option, const std::string& value, const char* problem) {
    return usage_error(std::string("--") + option + " " + quoted_value(value) + ": " + problem);
}

bool all_digits(const std::string& text, std::size_t from, std::size_t count) {
    if (text.size() < from + count) return false;
    for (std::size_t i = from; i < from + count; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

struct Period {
    int year = 0;
    int month = 0;  // 0: the whole year
};

// "YYYY" or "YYYY-MM"; the problem, or empty.
std::string read_period(const std::string& text, Period& period) {
    const bool year_form = text.size() == 4 && all_digits(text, 0, 4);
    const bool month_form = text.size() == 7 && all_digits(text, 0, 4) && text[4] == '-' &&
                            all_digits(text, 5, 2);
    if (!year_form && !month_form) return "not a year or a month; YYYY or YYYY-MM (2027, 2027-01)";
    period.year = std::atoi(text.substr(0, 4).c_str());
    period.month = month_form ? std::atoi(text.substr(5, 2).c_str()) : 0;
    if (period.year < 1 || period.year > 6000) return "the year is out of range; 0001 to 6000";
    if (month_form && (period.month < 1 || period.month > 12))
        return "the month is out of range; YYYY-MM with MM 01 to 12";
    return {};
}

std::int64_t stamp_seconds() {
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr && *epoch != '\0')
        return std::strtoll(epoch, nullptr, 10);
    return static_cast<std::int64_t>(std::time(nullptr));
}

}  // namespace

CommandOutput run_calendar(const OptionValues& options) {
    Period period;
    const std::string* period_text = option_value(options, "period");
    if (period_text == nullptr)
        return usage_error("calendar: the year or month is missing; YYYY or YYYY-MM");
    if (const std::string problem = read_period(*period_text, period); !problem.empty())
        return usage_error("calendar " + quoted_value(*period_text) + ": " + problem);

    const std::string* longitude_text = option_value(options, "longitude");
    const std::string* latitude_text = option_value(options, "latitude");
    if (longitude_text == nullptr || latitude_text == nullptr)
        return usage_error(std::string("calendar: no place; --longitude ANGLE and --latitude ANGLE"));
    const EntryParse<double> longitude = parse_longitude(*longitude_text);
    if (longitude.problem != nullptr) return bad("longitude", *longitude_text, longitude.problem);
    const EntryParse<double> latitude = parse_latitude(*latitude_text);
    if (latitude.problem != nullptr) return bad("latitude", *latitude_text, latitude.problem);

    std::string format = "text";
    if (const std::string* f = option_value(options, "format")) {
        if (same_letters(*f, "text") || same_letters(*f, "json") || same_letters(*f, "ics")) {
            format.clear();
            for (const char c : *f) format += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            return bad("format", *f, "not a calendar format; text, json or ics");
        }
    }
    FestivalChoice choice = FestivalChoice::all;
    if (const std::string* f = option_value(options, "festivals")) {
        if (same_letters(*f, "major")) choice = FestivalChoice::major;
        else if (!same_letters(*f, "all")) return bad("festivals", *f, "not a choice; major or all");
    }

    AlmanacPlace where;
    where.place = Observer{deg_to_rad(longitude.value), deg_to_rad(latitude.value)};
    if (const std::string* a = option_value(options, "ayanamsa")) {
        const auto parsed = parse_ayanamsa(*a);
        if (!parsed) return bad("ayanamsa", *a, ayanamsa_forms);
        where.ayanamsa = *parsed;
    }
    if (const std::string* s = option_value(options, "sunrise")) {
        if (same_letters(*s, "hindu")) where.sunrise = SunriseDefinition::hindu;
        else if (same_letters(*s, "visible")) where.sunrise = SunriseDefinition::visible;
        else return bad("sunrise", *s, "hindu or visible");
    }
    CalendarTime first{};
    first.year = static_cast<std::int16_t>(period.year);
    first.month = static_cast<std::int16_t>(period.month == 0 ? 1 : period.month);
    first.day = 1;
    first.hour = 12;
    std::string zone_words = "+00:00";
    if (const std::string* z = option_value(options, "zone")) {
        const ZoneParse zone = parse_zone_choice(*z);
        if (!zone.problem.empty()) return bad("zone", *z, zone.problem.c_str());
        ZoneChoice choice_of_zone = zone.value;
        if (choice_of_zone.fold == Fold::none) choice_of_zone.fold = Fold::earlier;
        where.zone_minutes = choice_of_zone.kind == ZoneChoice::Kind::offset
                                 ? zone.value.offset_minutes
                                 : resolve_zone(choice_of_zone, date_to_day_time(first),
                                                longitude.value)
                                           .offset_seconds / 60;
        zone_words = *z;
    }

    int count = 0;
    for (CalendarTime d = first; count < 366; d = date_after(d, 1), ++count) {
        if (period.month == 0 ? d.year != period.year : d.month != first.month) break;
    }
    first.hour = 0;
    const std::vector<AlmanacDay> days = almanac_days(first, count, where);

    char place[160];
    std::snprintf(place, sizeof place, "longitude %.3f, latitude %.3f, zone %s (%s)",
                  longitude.value, latitude.value, zone_words.c_str(),
                  offset_text(where.zone_minutes * 60).c_str());
    CommandOutput result;
    if (format == "json") {
        append_calendar_json(result.out, days, where, choice);
    } else if (format == "ics") {
        result.out = calendar_ics(days, where, choice, place, stamp_seconds());
    } else {
        std::string heading = "CALENDAR of " + *period_text + "\nAt " + place + "\n";
        heading += std::string("Ayanamsa ") + where.ayanamsa.name.data() +
                   (where.sunrise == SunriseDefinition::hindu
                        ? "; sunrise: the centre of the Sun on the horizon, no refraction\n"
                        : "; sunrise: the upper limb of the Sun, 34' of refraction\n");
        heading += "Festivals by the limb at their deciding moment; lunar months amanta\n";
        append_calendar_text(result.out, days, choice, heading);
    }
    return result;
}

}  // namespace velor
