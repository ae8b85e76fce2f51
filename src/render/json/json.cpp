/*
 * Assembles the whole horoscope as one JSON object on one line. The public functions for a single
 * horoscope and for a batch line all lead to append_object, which fixes the order of the members
 * and leaves out those that do not apply: the line number, zone, vargas and dasa. It writes the
 * request's entries and the computed record side by side and hands the larger members to the
 * chart, dasa and almanac writers. None of these functions adds a line feed, so a caller that
 * wants one must write it.
 */
#include "json/json.h"

#include <cstdio>
#include <span>

#include "base/angles.h"
#include "calendar/gregorian.h"
#include "calendar/tamil.h"
#include "json/almanac_output.h"
#include "json/chart_json.h"
#include "json/dasa_json.h"
#include "json/json_text.h"
#include "reckoning/sign_names.h"
#include "reckoning/thithi.h"
#include "reckoning/zodiac_division.h"
#include "reckoning/body_names.h"

namespace velor {
namespace {

// Returns an empty string for an index outside the table, so a bad index leaves an empty name in
// the JSON and does not read past the array. A month of 0, for example, arrives here as -1.
const char* name_at(std::span<const char* const> names, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return "";
    return names[static_cast<std::size_t>(index)];
}

// Year, month, day, hour, minute and second of entries.
void append_entries(JsonMembers& m, JsonName name, CalendarTime t, const int* zone_minutes) {
    m.key(name);
    m.out.push_back('{');
    JsonMembers e{m.out};
    e.integer("year", t.year);
    e.integer("month", t.month);
    e.integer("day", t.day);
    e.integer("hour", t.hour);
    e.integer("minute", t.minute);
    e.integer("second", t.second);
    // The offset is passed as a pointer so that it can be absent: the local entries give one, the
    // UT entries pass null and have no such member.
    if (zone_minutes != nullptr) e.integer("zone_minutes", *zone_minutes);
    m.out.push_back('}');
}

// A date of the report with its names; the Tamil one also has its year name.
void append_date(JsonMembers& m, JsonName name, CalendarTime t,
                 std::span<const char* const> month_names,
                 std::span<const char* const> weekday_names, const char* year_name) {
    m.key(name);
    m.out.push_back('{');
    JsonMembers d{m.out};
    d.integer("weekday", t.weekday);
    d.text("weekday_name", name_at(weekday_names, t.weekday));
    d.integer("year", t.year);
    // Null leaves the member out, as for the Gregorian date. An empty string from name_at still
    // writes it, so the Tamil date has the key even when its year index is out of range.
    if (year_name != nullptr) d.text("year_name", year_name);
    d.integer("month", t.month);
    // Months count from 1 and the name table from 0; weekdays already count from 0 and are used as
    // they are.
    d.text("month_name", name_at(month_names, t.month - 1));
    d.integer("day", t.day);
    d.integer("hour", t.hour);
    d.integer("minute", t.minute);
    d.integer("second", t.second);
    m.out.push_back('}');
}

void append_body(JsonOut& out, const BodyName& label, const Horoscope& h, NameScript script) {
    const bool tamil = script == NameScript::tamil;
    // The slot is the body's place in every array of the record and in the name tables, so one
    // index joins its code, longitudes and motion. The order of the bodies in the output comes
    // from listed_bodies, not from the slots.
    const auto slot = static_cast<std::size_t>(label.slot);
    const double sidereal = h.sidereal[slot].longitude;
    // Sign and nakshatra are both divided out of the same sidereal longitude, so they cannot
    // disagree with each other; the tropical one is only reported.
    const ZodiacDivision sign = sign_position(sidereal);
    const ZodiacDivision nakshatra = nakshatra_position(sidereal);
    out.push_back('{');
    JsonMembers b{out};
    b.text("code", body_codes[slot]);
    b.text("label", tamil ? std::string_view(tamil_names.bodies[slot]) : label.label);
    b.number("tropical_degrees", body_line_degrees(h.tropical[slot].longitude));
    b.number("sidereal_degrees", body_line_degrees(sidereal));
    // The indices go out as the division gives them, without adding 1, unlike the signs in the
    // vargas member, which run from 1 to 12.
    b.integer("sign_index", sign.index);
    b.text("tamil_sign", tamil ? tamil_names.signs[name_entry<13>(sign.index)]
                               : tamil_sign_name(sign.index));
    b.text("english_sign", english_sign_spelling(sign.index));
    b.integer("sign_percent", sign.percent);
    b.integer("nakshatra_index", nakshatra.index);
    b.text("nakshatra", tamil ? tamil_names.nakshatras[name_entry<27>(nakshatra.index)]
                              : nakshatra_spelling(nakshatra.index));
    b.integer("nakshatra_percent", nakshatra.percent);
    // The navaamsam sign is read from the record's own navaamsam longitude and not derived here
    // from the sidereal one.
    b.integer("navaamsam_sign_index", chart_sign_index(h.navaamsam[slot].longitude));
    append_body_motion_json(b, h, label.slot);
    out.push_back('}');
}

// "1991-09-01T12:00:30Z", the year as --date writes it.
std::string instant_text(CalendarTime t) {
    char text[64];
    // The sign is printed apart so that the year keeps four digits, -44 becoming -0044. The Z is
    // fixed text, so the time passed in must already be in UT.
    std::snprintf(text, sizeof text, "%s%04d-%02d-%02dT%02d:%02d:%02dZ", t.year < 0 ? "-" : "",
                  t.year < 0 ? -t.year : t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

// The zone named, what it came to at that instant, and the instant in UT.
// Only for a zone given by name or as LMT: a fixed offset is all there in
// local.zone_minutes.
void append_zone(JsonMembers& m, const HoroscopeRequest& request) {
    m.key("zone");
    m.out.push_back('{');
    JsonMembers z{m.out};
    z.text("name", zone_shown_name(request.zone));
    // A zone without an abbreviation gives null and not an empty string, so a reader can tell that
    // there is none.
    if (request.zone_used.abbreviation.empty()) {
        z.null("abbreviation");
    } else {
        z.text("abbreviation", request.zone_used.abbreviation);
    }
    z.text("offset", offset_text(request.zone_used.offset_seconds));
    // The offset is given a second time in seconds, as a plain number beside the text form.
    z.integer("offset_seconds", request.zone_used.offset_seconds);
    z.text("ut_instant", instant_text(request.ut));
    m.out.push_back('}');
}

// The two pointers mark optional parts: line is set only for a batch entry, and dasa only when a
// reading was made. The panchang is passed in ready, so a caller that already has one need not
// compute it again.
void append_object(std::string& text, const HoroscopeRequest& request, const Horoscope& h,
                   const TamilAlmanacDate& almanac, const BirthPanchang& panchang,
                   const DasaReading* dasa, const long* line) {
    JsonOut out{text};
    out.push_back('{');
    JsonMembers m{out};
    if (line != nullptr) m.integer("line", *line);
    m.text("name", std::string_view(request.name.data()));

    append_entries(m, "local", request.local, &request.zone_minutes);
    append_entries(m, "ut", request.ut, nullptr);
    // A fixed offset is already complete in the local entries' zone_minutes, so only the other
    // kinds of zone get this member.
    if (request.zone.kind != ZoneChoice::Kind::offset) append_zone(m, request);

    m.key("place");
    out.push_back('{');
    {
        JsonMembers p{out};
        p.number("longitude_degrees", request.longitude_degrees);
        p.number("latitude_degrees", request.latitude_degrees);
        // The degrees are the request's own numbers, while these two come from the computed record
        // and are in radians.
        p.number("longitude", h.place.longitude);
        p.number("latitude", h.place.latitude);
        // An id of 0 means the place was given by coordinates alone, and the atlas members are
        // then left out.
        if (request.atlas_place.geonames_id != 0) append_atlas_place(p, request.atlas_place);
    }
    out.push_back('}');

    m.key("day_time");
    out.push_back('{');
    {
        JsonMembers t{out};
        t.integer("day", h.now.day);
        t.integer("seconds", h.now.seconds);
    }
    out.push_back('}');

    const NameScript script = request.chart.script;
    // The two branches differ only in their name tables; the numbers come from the same dates, so
    // the script never changes a value.
    if (script == NameScript::tamil) {
        append_date(m, "gregorian", h.gregorian, tamil_names.gregorian_months, tamil_names.weekdays,
                    nullptr);
        append_date(m, "tamil", h.tamil, tamil_names.tamil_months, tamil_names.weekdays,
                    name_at(tamil_names.years, h.year_name_index));
    } else {
        append_date(m, "gregorian", h.gregorian, english_month_names, english_weekday_names,
                    nullptr);
        append_date(m, "tamil", h.tamil, tamil_month_names, tamil_weekday_names,
                    name_at(year_names, h.year_name_index));
    }
    append_tamil_almanac_json(m, "tamil_almanac", almanac, almanac_ayanamsa(h.ayanamsa_choice),
                              script);

    m.key("thithi");
    out.push_back('{');
    {
        JsonMembers t{out};
        // The two tables may differ in type, and a conditional expression needs one type for both
        // arms, so each is made a span first.
        t.text("paksham", name_at(script == NameScript::tamil ? std::span<const char* const>(
                                                                    tamil_names.pakshas)
                                                              : std::span<const char* const>(
                                                                    paksha_names),
                                  h.paksha_index));
        t.integer("paksha_index", h.paksha_index);
        t.number("value", h.thithi);
    }
    out.push_back('}');

    append_birth_panchang_json(m, panchang, request.zone_minutes, script);
    m.text("ayanamsa", h.ayanamsa_choice.name.data());
    m.number("ayanamsa_degrees", rad_to_deg(h.ayanamsa));
    m.integer("delta_t_seconds", h.delta_t_seconds);

    m.key("bodies");
    out.push_back('[');
    bool first = true;
    for (const BodyName& label : listed_bodies) {
        if (!first) out.push_back(',');
        first = false;
        append_body(out, label, h, request.chart.script);
    }
    out.push_back(']');
    // The count is tested here because append_vargas_json would write an empty object for an empty
    // list.
    if (request.chart.json_vargas.count > 0) append_vargas_json(m, h, request.chart.json_vargas);
    append_conventions_json(m, h, script);
    if (dasa != nullptr) append_dasa_json(m, *dasa, request.zone_minutes);
    out.push_back('}');
}

}  // namespace

// Adds to an object already opened by the caller. Only the division may be null, for a place that
// has none; the other members are written as they stand.
void append_atlas_place(JsonMembers& p, const AtlasPlaceTaken& place) {
    p.text("name", place.name);
    if (place.division.empty()) {
        p.null("division");
    } else {
        p.text("division", place.division);
    }
    p.text("country", place.country);
    p.integer("geonames_id", place.geonames_id);
    p.text("zone", place.zone);
}

// Works out the birth panchang from the horoscope itself; the overload below takes one already
// computed.
void append_horoscope_json(std::string& out, const HoroscopeRequest& request, const Horoscope& h,
                           const TamilAlmanacDate& almanac, const DasaReading* dasa) {
    append_object(out, request, h, almanac, horoscope_birth_panchang(h), dasa, nullptr);
}

void append_horoscope_json(std::string& out, const HoroscopeRequest& request, const Horoscope& h,
                           const TamilAlmanacDate& almanac, const BirthPanchang& panchang,
                           const DasaReading* dasa) {
    append_object(out, request, h, almanac, panchang, dasa, nullptr);
}

// The address of the parameter is enough, as append_object reads it only during the call. A batch
// entry never carries a dasa, hence the null.
void append_batch_horoscope_json(std::string& out, long line, const HoroscopeRequest& request,
                                 const Horoscope& h, const TamilAlmanacDate& almanac) {
    append_object(out, request, h, almanac, horoscope_birth_panchang(h), nullptr, &line);
}

void append_batch_horoscope_json(std::string& out, long line, const HoroscopeRequest& request,
                                 const Horoscope& h, const TamilAlmanacDate& almanac,
                                 const BirthPanchang& panchang) {
    append_object(out, request, h, almanac, panchang, nullptr, &line);
}

// Stands in for the horoscope of a batch line that failed, with the same line member, so a reader
// can match either kind of entry to its input by number.
void append_batch_error_json(std::string& text, long line, std::string_view message) {
    JsonOut out{text};
    out.push_back('{');
    JsonMembers m{out};
    m.integer("line", line);
    m.text("error", message);
    out.push_back('}');
}

void write_horoscope_json(std::FILE* out, const HoroscopeRequest& request, const Horoscope& h,
                          const TamilAlmanacDate& almanac, const DasaReading* dasa) {
    // The object is built in memory first, so nothing reaches the stream until all of it has been
    // put together.
    std::string json;
    append_horoscope_json(json, request, h, almanac, dasa);
    std::fwrite(json.data(), 1, json.size(), out);
}

}  // namespace velor
