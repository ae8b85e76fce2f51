/*
 * Builds a calendar for one year or month at one place, as text, JSON or iCalendar. run_calendar
 * reads the options one after another and returns at the first problem, so the days are computed
 * only when all of the options have been accepted. The place, the zone offset, the ayanamsa and
 * the sunrise definition are gathered in one AlmanacPlace, which almanac_days and the writers of
 * JSON and iCalendar share. Nothing is printed here: text for both streams and the status go back
 * in a CommandOutput.
 */
#include "commands/calendar_command.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "almanac/instant.h"
#include "base/angles.h"
#include "calendar/gregorian.h"
#include "commands/place_option.h"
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

// The option is given without its dashes: "format" with the value pdf begins the message with
// --format 'pdf'.
CommandOutput bad(const char* option, const std::string& value, const char* problem) {
    return usage_error(std::string("--") + option + " " + quoted_value(value) + ": " + problem);
}

bool all_digits(const std::string& text, std::size_t from, std::size_t count) {
    // Checked first, so that the loop can't index past the end of a short text.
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
    // "2027-01" is 7 characters: the year at 0 to 3, the dash at 4, the month at 5 and 6.
    const bool month_form = text.size() == 7 && all_digits(text, 0, 4) && text[4] == '-' &&
                            all_digits(text, 5, 2);
    if (!year_form && !month_form) return "not a year or a month; YYYY or YYYY-MM (2027, 2027-01)";
    // Only digits are left by now, at most four of them, so atoi can neither fail nor overflow.
    period.year = std::atoi(text.substr(0, 4).c_str());
    period.month = month_form ? std::atoi(text.substr(5, 2).c_str()) : 0;
    // Four digits can still say 0000 or 9999. The upper bound also keeps the year within the 16
    // bits it is later cast to.
    if (period.year < 1 || period.year > 6000) return "the year is out of range; 0001 to 6000";
    if (month_form && (period.month < 1 || period.month > 12))
        return "the month is out of range; YYYY-MM with MM 01 to 12";
    return {};
}

// The calendar's DTSTAMP, in Unix seconds: SOURCE_DATE_EPOCH where it is
// set, else the release's own date (2027-01-01 00:00 UT), so that the same
// entries give the same bytes within a release, as every output does.
std::int64_t stamp_seconds() {
    // A variable that is set but empty counts as not set.
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr && *epoch != '\0')
        return std::strtoll(epoch, nullptr, 10);
    return 1798761600;
}

// The calendar's place: --longitude and --latitude, or --place from the
// atlas as the horoscope's, the coordinates given beside it keeping their
// own values; the place's zone unless --zone is given.
struct CalendarPlace {
    double longitude = 0.0;
    double latitude = 0.0;
    std::optional<ZoneChoice> zone;  // the place's; none: +00:00 unless --zone
    std::string zone_words = "+00:00";
    std::string note;  // which place a name was taken for over others, or empty
};

// Reads the place; the problem as the command's output, or nothing.
std::optional<CommandOutput> read_place(const OptionValues& options, CalendarPlace& at) {
    const std::string* place_text = option_value(options, "place");
    const std::string* longitude_text = option_value(options, "longitude");
    const std::string* latitude_text = option_value(options, "latitude");
    // Without a place name both coordinates are needed; with one, either may be left out and is
    // filled from the atlas.
    if (place_text == nullptr && (longitude_text == nullptr || latitude_text == nullptr))
        return usage_error("calendar: no place; --longitude ANGLE and --latitude ANGLE, or "
                           "--place NAME");
    // Coordinates are parsed before the place is looked up, so a malformed one is refused even
    // where a place name is given too.
    if (longitude_text != nullptr) {
        const EntryParse<double> longitude = parse_longitude(*longitude_text);
        if (longitude.problem != nullptr) return bad("longitude", *longitude_text, longitude.problem);
        at.longitude = longitude.value;
    }
    if (latitude_text != nullptr) {
        const EntryParse<double> latitude = parse_latitude(*latitude_text);
        if (latitude.problem != nullptr) return bad("latitude", *latitude_text, latitude.problem);
        at.latitude = latitude.value;
    }
    if (place_text == nullptr) return std::nullopt;
    const PlaceOverrides given{longitude_text != nullptr, latitude_text != nullptr,
                               has_option(options, "zone")};
    // A scratch request: the place is applied to it as for a horoscope, and only its coordinates
    // and zone are then copied out.
    HoroscopeRequest request;
    const std::string problem = apply_place_option(*place_text, given, request, at.note);
    if (!problem.empty()) {
        // The problem is passed on as worded, without the option prefix that bad() would add.
        CommandOutput output;
        output.err = problem + "\n";
        output.status = 2;
        return output;
    }
    // With --place and --longitude but no --latitude, the typed longitude stays and only the
    // latitude comes from the atlas.
    if (!given.longitude) at.longitude = request.longitude_degrees;
    if (!given.latitude) at.latitude = request.latitude_degrees;
    if (!given.zone) {
        at.zone = request.zone;
        at.zone_words = request.atlas_place.zone;
    }
    return std::nullopt;
}

}  // namespace

CommandOutput run_calendar(const OptionValues& options) {
    Period period;
    const std::string* period_text = option_value(options, "period");
    if (period_text == nullptr)
        return usage_error("calendar: the year or month is missing; YYYY or YYYY-MM");
    if (const std::string problem = read_period(*period_text, period); !problem.empty())
        return usage_error("calendar " + quoted_value(*period_text) + ": " + problem);

    CalendarPlace at;
    if (std::optional<CommandOutput> problem = read_place(options, at)) return *problem;

    std::string format = "text";
    if (const std::string* f = option_value(options, "format")) {
        // Any case is taken, and the word is then put in lower case because the choice of writer
        // further down compares exactly: "JSON" becomes "json".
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

    // Angles were typed in degrees; the observer takes radians.
    AlmanacPlace where;
    where.place = Observer{deg_to_rad(at.longitude), deg_to_rad(at.latitude)};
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
    // Noon of the period's first day, the local time at which a zone is resolved below. A whole
    // year starts in month 1.
    CalendarTime first{};
    first.year = static_cast<std::int16_t>(period.year);
    first.month = static_cast<std::int16_t>(period.month == 0 ? 1 : period.month);
    first.day = 1;
    first.hour = 12;
    std::string zone_words = at.zone_words;
    std::optional<ZoneChoice> zone_choice = at.zone;
    // A typed zone replaces the place's, both for the reckoning and for the words shown in the
    // heading.
    if (const std::string* z = option_value(options, "zone")) {
        const ZoneParse zone = parse_zone_choice(*z);
        if (!zone.problem.empty()) return bad("zone", *z, zone.problem.c_str());
        zone_choice = zone.value;
        zone_words = *z;
    }
    // One offset in minutes is stored: a fixed zone gives its own, any other the one resolved at
    // that first noon, so 19800 seconds become 330 minutes. With neither a place nor --zone, the
    // default in AlmanacPlace is left alone.
    if (zone_choice) {
        ZoneChoice choice_of_zone = *zone_choice;
        // Applies only where the zone came without a fold of its own; a fold already chosen is
        // kept.
        if (choice_of_zone.fold == Fold::none) choice_of_zone.fold = Fold::earlier;
        where.zone_minutes = choice_of_zone.kind == ZoneChoice::Kind::offset
                                 ? choice_of_zone.offset_minutes
                                 : resolve_zone(choice_of_zone, date_to_day_time(first), at.longitude)
                                           .offset_seconds / 60;
    }

    int count = 0;
    // Counts days by stepping until the year, or the month, changes: 365 for 2027, 28 for 2027-02.
    // The limit of 366 is reached by a leap year. Comparing the month alone is enough, since the
    // next month comes long before the same one returns.
    for (CalendarTime d = first; count < 366; d = date_after(d, 1), ++count) {
        if (period.month == 0 ? d.year != period.year : d.month != first.month) break;
    }
    // Noon served only to resolve the zone; the days are asked for from hour 0.
    first.hour = 0;
    const std::vector<AlmanacDay> days = almanac_days(first, count, where);

    // The zone's words can be text typed by the user, of any length; snprintf cuts the whole to
    // 159 characters and its terminator.
    char place[160];
    std::snprintf(place, sizeof place, "longitude %.3f, latitude %.3f, zone %s (%s)",
                  at.longitude, at.latitude, zone_words.c_str(),
                  offset_text(where.zone_minutes * 60).c_str());
    CommandOutput result;
    // The note goes to standard error, so that JSON or iCalendar on standard output can still be
    // parsed.
    if (!at.note.empty()) result.err = at.note + "\n";
    if (format == "json") {
        append_calendar_json(result.out, days, where, choice);
    } else if (format == "ics") {
        result.out = calendar_ics(days, where, choice, place, stamp_seconds());
    } else {
        std::string heading = "CALENDAR of " + *period_text + "\nAt " + place + "\n";
        // The name is read up to a terminating null, so whatever ayanamsa.name points at must end
        // in one.
        heading += std::string("Ayanamsa ") + where.ayanamsa.name.data() +
                   (where.sunrise == SunriseDefinition::hindu
                        ? "; sunrise: the centre of the Sun on the horizon, no refraction\n"
                        : "; sunrise: the upper limb of the Sun, 34' of refraction\n");
        heading += "Festivals by the limb at their deciding moment; lunar months amanta\n";
        // Only the text form takes the heading; it is finished before the days are appended under
        // the same choice of festivals.
        append_calendar_text(result.out, days, choice, heading);
    }
    return result;
}

}  // namespace velor
