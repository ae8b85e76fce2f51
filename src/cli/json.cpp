#include "cli/json.h"

#include <cmath>
#include <span>

#include "calendar/gregorian.h"
#include "calendar/tamil.h"
#include "report/report_page.h"
#include "base/angles.h"
#include "reckoning/sign_names.h"
#include "reckoning/thithi.h"
#include "reckoning/zodiac_division.h"

namespace velor {
namespace {

// Writes the members of one object, a comma before every one but the first.
struct Members {
    std::FILE* out;
    bool first = true;

    void key(const char* name) {
        if (!first) std::fputc(',', out);
        first = false;
        write_json_string(out, name);
        std::fputc(':', out);
    }
    void integer(const char* name, long value) {
        key(name);
        std::fprintf(out, "%ld", value);
    }
    void number(const char* name, double value) {
        key(name);
        write_json_number(out, value);
    }
    void text(const char* name, std::string_view value) {
        key(name);
        write_json_string(out, value);
    }
};

// An index outside the table gives an empty string instead of a read past its ends: a month of 0
// arrives as -1 and its name comes out as "".
const char* name_at(std::span<const char* const> names, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return "";
    return names[static_cast<std::size_t>(index)];
}

// The label of a body line without the colon and blanks that pad it to its
// column.
std::string_view label_text(const char* label) {
    std::string_view text(label);
    const std::size_t end = text.find_last_not_of(" :");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// Year, month, day, hour, minute and second of entries.
void write_entries(Members& m, const char* name, CalendarTime t, const int* zone_minutes) {
    m.key(name);
    std::fputc('{', m.out);
    Members e{m.out};
    e.integer("year", t.year);
    e.integer("month", t.month);
    e.integer("day", t.day);
    e.integer("hour", t.hour);
    e.integer("minute", t.minute);
    e.integer("second", t.second);
    if (zone_minutes != nullptr) e.integer("zone_minutes", *zone_minutes);
    std::fputc('}', m.out);
}

// A date of the report with its names; the Tamil one also has its year name.
void write_date(Members& m, const char* name, CalendarTime t,
                std::span<const char* const> month_names,
                std::span<const char* const> weekday_names, const char* year_name) {
    m.key(name);
    std::fputc('{', m.out);
    Members d{m.out};
    d.integer("weekday", t.weekday);
    d.text("weekday_name", name_at(weekday_names, t.weekday));
    d.integer("year", t.year);
    if (year_name != nullptr) d.text("year_name", year_name);
    d.integer("month", t.month);
    d.text("month_name", name_at(month_names, t.month - 1));
    d.integer("day", t.day);
    d.integer("hour", t.hour);
    d.integer("minute", t.minute);
    d.integer("second", t.second);
    std::fputc('}', m.out);
}

void write_body(std::FILE* out, const BodyLabel& label, const Horoscope& h) {
    const auto slot = static_cast<std::size_t>(label.slot);
    const double sidereal = h.sidereal[slot].longitude;
    const ZodiacDivision sign = sign_position(sidereal);
    const ZodiacDivision nakshatra = nakshatra_position(sidereal);
    std::fputc('{', out);
    Members b{out};
    b.text("code", body_codes[slot]);
    b.text("label", label_text(label.text));
    b.number("tropical_degrees", body_line_degrees(h.tropical[slot].longitude));
    b.number("sidereal_degrees", body_line_degrees(sidereal));
    b.integer("sign_index", sign.index);
    b.text("tamil_sign", tamil_sign_name(sign.index));
    b.text("english_sign", english_sign_name(sign.index));
    b.integer("sign_percent", sign.percent);
    b.integer("nakshatra_index", nakshatra.index);
    b.text("nakshatra", nakshatra_name(nakshatra.index));
    b.integer("nakshatra_percent", nakshatra.percent);
    b.integer("navaamsam_sign_index", chart_sign_index(h.navaamsam[slot].longitude));
    std::fputc('}', out);
}

}  // namespace

void write_json_string(std::FILE* out, std::string_view text) {
    std::fputc('"', out);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            std::fputc('\\', out);
            std::fputc(c, out);
        } else if (byte < 0x20 || byte == 0x7F) {
            std::fprintf(out, "\\u%04x", byte);
        } else {
            std::fputc(c, out);
        }
    }
    std::fputc('"', out);
}

void write_json_number(std::FILE* out, double value) {
    if (!std::isfinite(value)) {
        std::fputs("null", out);
        return;
    }
    std::fprintf(out, "%.17g", value);
}

void write_horoscope_json(std::FILE* out, const HoroscopeRequest& request, const Horoscope& h) {
    std::fputc('{', out);
    Members m{out};
    m.text("name", std::string_view(request.name.data()));

    write_entries(m, "local", request.local, &request.zone_minutes);
    write_entries(m, "ut", request.ut, nullptr);

    m.key("place");
    std::fputc('{', out);
    {
        Members p{out};
        p.number("longitude_degrees", request.longitude_degrees);
        p.number("latitude_degrees", request.latitude_degrees);
        p.number("longitude", h.place.longitude);
        p.number("latitude", h.place.latitude);
    }
    std::fputc('}', out);

    m.key("day_time");
    std::fputc('{', out);
    {
        Members t{out};
        t.integer("day", h.now.day);
        t.integer("seconds", h.now.seconds);
    }
    std::fputc('}', out);

    write_date(m, "gregorian", h.gregorian, english_month_names, english_weekday_names, nullptr);
    write_date(m, "tamil", h.tamil, tamil_month_names, tamil_weekday_names,
               name_at(year_names, h.year_name_index));

    m.key("thithi");
    std::fputc('{', out);
    {
        Members t{out};
        t.text("paksham", name_at(paksha_names, h.paksha_index));
        t.integer("paksha_index", h.paksha_index);
        t.number("value", h.thithi);
    }
    std::fputc('}', out);

    m.number("ayanamsa_degrees", rad_to_deg(h.ayanamsa));

    m.key("bodies");
    std::fputc('[', out);
    bool first = true;
    for (const BodyLabel& label : body_labels) {
        if (!first) std::fputc(',', out);
        first = false;
        write_body(out, label, h);
    }
    std::fputs("]}", out);
}

}  // namespace velor
