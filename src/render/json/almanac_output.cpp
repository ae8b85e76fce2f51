/*
 * Writes the panchangam of one day in two forms, a JSON object and a page of text, from the same
 * computed values. Both append to the caller's string, and the order of the calls is the order of
 * the output. Instants stay in UT seconds until they are written, when one fixed zone offset for
 * the whole day turns them into local time. The limb lists share their naming and pada rules
 * between the two forms, and each form ends with the additions of the day almanac.
 */
#include "json/almanac_output.h"

#include <cstdio>
#include <cstdlib>

#include "almanac/limb_names.h"
#include "base/angles.h"
#include "calendar/gregorian.h"
#include "calendar/tamil.h"
#include "calendar/instant_seconds.h"
#include "json/day_almanac_output.h"
#include "json/json.h"
#include "reckoning/sign_names.h"
#include "reckoning/thithi.h"
#include "zones/zone_readings.h"

namespace velor {
namespace {

// Indexed by thithi_paksha_index, 0 for krishna and 1 for shukla; the JSON picks from paksha_names
// with the same index.
constexpr const char* short_paksha_names[] = {"krishNa paksham", "shukla paksham"};

// The offset is added before the split into date and time, so the date moves with the clock: 20:00
// UT with 330 minutes reads 01:30 on the next day.
CalendarTime local_time(std::int64_t ut_seconds, int zone_minutes) {
    return day_time_to_gregorian(
        day_time_of(ut_seconds + static_cast<std::int64_t>(zone_minutes) * 60));
}

std::string date_text(CalendarTime t) {
    char text[24];
    // The sign is written apart from the digits so that a negative year keeps four of them: -44
    // gives "-0044", where %04d alone would give "-044".
    std::snprintf(text, sizeof text, "%s%04d-%02d-%02d", t.year < 0 ? "-" : "", std::abs(t.year),
                  t.month, t.day);
    return text;
}

// "2026-12-20 06:31:05", the local time as the text shows it.
std::string local_text(std::int64_t ut_seconds, int zone_minutes) {
    const CalendarTime t = local_time(ut_seconds, zone_minutes);
    char text[32];
    std::snprintf(text, sizeof text, " %02d:%02d:%02d", t.hour, t.minute, t.second);
    return date_text(t) + text;
}

// Limb numbers start at 1. The nakshatra and yoga names are stored from 0, hence the subtraction
// there, while the thithi and karana functions take the number as it is. A yoga number of 0 would
// wrap to a huge index, so callers must pass 1 or more. A pada has no name of its own.
const char* limb_name(Limb limb, int number) {
    switch (limb) {
        case Limb::thithi: return thithi_name(number);
        case Limb::karana: return karana_name(number);
        case Limb::nakshatra: return nakshatra_spelling(number - 1);
        case Limb::yoga: return yoga_names[static_cast<std::size_t>(number - 1)];
        case Limb::pada: return "";
    }
    return "";
}

// The entry's own words in the text: name, and the half or the pada.
std::string entry_text(Limb limb, const LimbEntry& entry, int pada) {
    // Trailing blanks of a stored name are dropped so that the bracket or comma follows it
    // directly. The JSON list writes the name untrimmed.
    std::string text = limb_name(limb, entry.number);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (limb == Limb::thithi) {
        text += std::string(" (") +
                short_paksha_names[static_cast<std::size_t>(thithi_paksha_index(entry.number))] + ")";
    } else if (limb == Limb::nakshatra) {
        text += ", pada " + std::to_string(pada);
    }
    return text;
}

// The member is written even when there is no instant, as null, so readers of the JSON find the
// same keys on a day without a sunrise or sunset.
void append_instant(JsonMembers& m, JsonName name, const std::optional<std::int64_t>& s,
                    int zone_minutes) {
    if (s) {
        m.text(name, local_iso_time(*s, zone_minutes));
    } else {
        m.null(name);
    }
}

void append_limb_list(JsonMembers& m, JsonName name, Limb limb, const LimbList& list,
                      int first_pada, int zone_minutes) {
    m.key(name);
    m.out.push_back('[');
    // Only the first `count` entries are read.
    for (int i = 0; i < list.count; ++i) {
        const LimbEntry& entry = list.entries[static_cast<std::size_t>(i)];
        if (i > 0) m.out.push_back(',');
        m.out.push_back('{');
        JsonMembers e{m.out};
        e.integer("number", entry.number);
        std::string limb_text = limb_name(limb, entry.number);
        e.text("name", limb_text);
        if (limb == Limb::thithi) {
            e.text("paksham", paksha_names[static_cast<std::size_t>(thithi_paksha_index(entry.number))]);
        } else if (limb == Limb::nakshatra) {
            // The given pada belongs to the nakshatra already running when the list starts. Each
            // later one begins within the list, so it starts in its first pada: a day opening in
            // pada 3 lists 3, then 1. append_limb_lines follows the same rule.
            e.integer("pada", i == 0 ? first_pada : 1);
        }
        e.text("ends", local_iso_time(entry.ends, zone_minutes));
        m.out.push_back('}');
    }
    m.out.push_back(']');
}

void append_line(std::string& out, const std::string& label, const std::string& text) {
    std::string line = label;
    // Sets the label column to exactly 14 characters: "Sunrise" gains 7 blanks, a longer label
    // would be cut, and an empty one leaves 14 blanks so that further entries of a limb line up
    // under the first.
    line.resize(14, ' ');
    out += line + text + "\n";
}

void append_limb_lines(std::string& out, const char* label, Limb limb, const LimbList& list,
                       int first_pada, int zone_minutes) {
    for (int i = 0; i < list.count; ++i) {
        const LimbEntry& entry = list.entries[static_cast<std::size_t>(i)];
        char text[96];
        // The strings behind the c_str() calls are temporaries that live until the end of this
        // statement, long enough for the copy into `text`. Output beyond 95 characters would be
        // cut.
        std::snprintf(text, sizeof text, "%2d %-36s until %s", entry.number,
                      entry_text(limb, entry, i == 0 ? first_pada : 1).c_str(),
                      local_text(entry.ends, zone_minutes).c_str());
        append_line(out, i == 0 ? label : "", text);
    }
}

std::string solar_text(const std::optional<std::int64_t>& s, const Panchangam& p,
                       int zone_minutes) {
    // On a day without the event, the words for the kind of solar day stand in for the time.
    if (s) return local_text(*s, zone_minutes);
    return std::string("none: ") + solar_day_words(p.solar.kind);
}

// The date, the place and the zone the day was asked for.
void append_asked(JsonMembers& m, const PanchangamRequest& request, const PanchangamAsked& asked) {
    m.text("date", date_text(request.date));
    m.key("place");
    m.out.push_back('{');
    {
        JsonMembers p{m.out};
        // The place appears twice: in degrees as it was asked for, and in radians as the request
        // holds it for the computation.
        p.number("longitude_degrees", asked.longitude_degrees);
        p.number("latitude_degrees", asked.latitude_degrees);
        p.number("longitude", request.place.longitude);
        p.number("latitude", request.place.latitude);
        // An id of 0 means that the place did not come from the atlas, and the atlas members are
        // left out.
        if (asked.atlas_place.geonames_id != 0) append_atlas_place(p, asked.atlas_place);
    }
    m.out.push_back('}');
    m.key("zone");
    m.out.push_back('{');
    {
        JsonMembers z{m.out};
        z.text("name", asked.zone_name);
        z.text("offset", offset_text(request.zone_minutes * 60));
        // The zone is kept in minutes but written in seconds: 330 gives 19800 here and "+05:30"
        // above.
        z.integer("offset_seconds", request.zone_minutes * 60);
    }
    m.out.push_back('}');
}

}  // namespace

// The offset at the end is the one already added to the clock time, so a reader can recover the UT
// instant from the text.
std::string local_iso_time(std::int64_t ut_seconds, int zone_minutes) {
    const CalendarTime t = local_time(ut_seconds, zone_minutes);
    char text[32];
    std::snprintf(text, sizeof text, "T%02d:%02d:%02d", t.hour, t.minute, t.second);
    return date_text(t) + text + offset_text(zone_minutes * 60);
}

void append_tamil_almanac_json(JsonMembers& m, JsonName name, const TamilAlmanacDate& date,
                               const AyanamsaChoice& choice, NameScript script) {
    const bool tamil = script == NameScript::tamil;
    // The year goes through year_name_index to find its name, and the month, counted from 1, is
    // lowered by one. The script changes the two names only; the numbers and keys stay the same.
    const auto year = static_cast<std::size_t>(year_name_index(date.year));
    const auto month = static_cast<std::size_t>(date.month - 1);
    m.key(name);
    m.out.push_back('{');
    JsonMembers t{m.out};
    t.integer("year", date.year);
    t.text("year_name", tamil ? tamil_names.years[year] : year_names[year]);
    t.integer("month", date.month);
    t.text("month_name", tamil ? tamil_names.tamil_months[month] : tamil_month_names[month]);
    t.integer("day", date.day);
    // data() passes no length, so the ayanamsa name must end in a zero character. The other uses
    // of name.data() below, one of them in a %s, rely on this too.
    t.text("ayanamsa", choice.name.data());
    m.out.push_back('}');
}

void append_panchangam_json(std::string& text, const PanchangamRequest& request,
                            const PanchangamAsked& asked, const Panchangam& p,
                            const DayAlmanac& additions) {
    const int zone = request.zone_minutes;
    JsonOut out{text};
    out.push_back('{');
    JsonMembers m{out};
    append_asked(m, request, asked);
    append_instant(m, "sunrise", p.solar.sunrise, zone);
    append_instant(m, "sunset", p.solar.sunset, zone);
    append_instant(m, "next_sunrise", p.solar.next_sunrise, zone);
    m.key("vara");
    out.push_back('{');
    {
        JsonMembers v{out};
        v.integer("number", p.vara);
        // The vara counts from 0 and indexes the weekday names directly, unlike the limb numbers.
        v.text("name", english_weekday_names[static_cast<std::size_t>(p.vara)]);
    }
    out.push_back('}');
    // The 0 passed for thithi, yoga and karana is a filler: the pada is read for the nakshatra
    // list alone.
    append_limb_list(m, "thithi", Limb::thithi, p.thithi, 0, zone);
    append_limb_list(m, "nakshatra", Limb::nakshatra, p.nakshatra, p.nakshatra_pada, zone);
    append_limb_list(m, "yoga", Limb::yoga, p.yoga, 0, zone);
    append_limb_list(m, "karana", Limb::karana, p.karana, 0, zone);
    append_tamil_almanac_json(m, "tamil_almanac", p.tamil, request.ayanamsa);
    m.text("ayanamsa", request.ayanamsa.name.data());
    m.number("ayanamsa_degrees", p.ayanamsa_degrees);
    m.integer("delta_t_seconds", p.delta_t_seconds);
    // The additions become members of the same top-level object, so they must come before its
    // closing brace.
    append_day_almanac_json(m, additions, zone);
    out.push_back('}');
}

void append_panchangam_text(std::string& out, const PanchangamRequest& request,
                            const Panchangam& p, const DayAlmanac& additions,
                            std::string_view zone_name) {
    const int zone = request.zone_minutes;
    // One buffer serves several lines in turn; each is copied into `out` before the next
    // overwrites it.
    char text[128];
    std::snprintf(text, sizeof text, "PANCHANGAM of %s at longitude %.3f, latitude %.3f, zone %s",
                  date_text(request.date).c_str(), rad_to_deg(request.place.longitude),
                  rad_to_deg(request.place.latitude), offset_text(zone * 60).c_str());
    out += std::string(text) + "\n";
    if (!zone_name.empty()) {
        // The name is cut to 48 characters, and the copy into a std::string is needed because a
        // string_view need not end in a zero character.
        out += "Zone " + std::string(zone_name.substr(0, 48)) + ", " + offset_text(zone * 60) +
               " at local noon\n";
    }
    // The ayanamsa is labelled with the moment the day starts from: sunrise, or local midnight
    // when the Sun does not rise.
    std::snprintf(text, sizeof text, "Ayanamsa %s, %.4f deg. at %s", request.ayanamsa.name.data(),
                  p.ayanamsa_degrees, p.solar.sunrise ? "sunrise" : "local midnight");
    out += std::string(text) + "\n";
    // Three outcomes: a Delta T other than 0 is stated; 0 with the program's own zodiac gives the
    // UT line; 0 with another model prints neither.
    if (p.delta_t_seconds != 0) {
        std::snprintf(text, sizeof text,
                      "Delta T %lld s (Espenak and Meeus): the Sun and Moon at TT = UT + Delta T",
                      static_cast<long long>(p.delta_t_seconds));
        out += std::string(text) + "\n";
    } else if (request.ayanamsa.model == AyanamsaModel::velor) {
        out += "The Sun and Moon at UT, as the program's own zodiac reads them\n";
    }
    out += request.sunrise == SunriseDefinition::hindu
               ? "Sunrise and sunset: the centre of the Sun on the horizon, no refraction\n"
               : "Sunrise and sunset: the upper limb of the Sun, 34' of refraction\n";
    out += "\n";
    append_line(out, "Sunrise", solar_text(p.solar.sunrise, p, zone));
    append_line(out, "Sunset", p.solar.sunset ? local_text(*p.solar.sunset, zone)
                                               : std::string("none: ") + solar_day_words(p.solar.kind));
    append_line(out, "Next sunrise",
                p.solar.next_sunrise ? local_text(*p.solar.next_sunrise, zone) : std::string("none"));
    append_line(out, "Vara", std::string(english_weekday_names[static_cast<std::size_t>(p.vara)]) +
                                 " (" + tamil_weekday_names[static_cast<std::size_t>(p.vara)] + ")");
    std::snprintf(text, sizeof text, "%d %s %d, %s varsham", p.tamil.year,
                  tamil_month_names[static_cast<std::size_t>(p.tamil.month - 1)], p.tamil.day,
                  year_names[static_cast<std::size_t>(year_name_index(p.tamil.year))]);
    append_line(out, "Tamil date", text);
    out += "\n";
    // No heading is printed when both sunrises exist. Without the day's own sunrise the limbs are
    // headed midnight to midnight, whatever the next sunrise is; if just the next one is missing,
    // they are headed sunrise to midnight.
    if (!p.solar.sunrise || !p.solar.next_sunrise) {
        out += p.solar.sunrise ? "The limbs from sunrise to local midnight:\n"
                               : "The limbs from local midnight to local midnight:\n";
    }
    append_limb_lines(out, "Thithi", Limb::thithi, p.thithi, 0, zone);
    append_limb_lines(out, "Nakshatra", Limb::nakshatra, p.nakshatra, p.nakshatra_pada, zone);
    append_limb_lines(out, "Yoga", Limb::yoga, p.yoga, 0, zone);
    append_limb_lines(out, "Karana", Limb::karana, p.karana, 0, zone);
    append_day_almanac_text(out, additions, zone);
}

}  // namespace velor
