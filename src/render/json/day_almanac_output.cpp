/*
 * Gives the day's additions to the panchangam in two forms, JSON members and aligned text lines,
 * from the same DayAlmanac. Both take their times from local_iso_time, the text form reshaping its
 * result, so the two agree to the second. The lunar month and festival writers also stand on their
 * own for other JSON that needs those members. Day periods and the Moon's times may be missing,
 * and each form has its own way to say so.
 */
#include "json/day_almanac_output.h"

#include "festivals/festival_rules.h"
#include "json/almanac_output.h"

namespace velor {
namespace {

// Both ends use the same offset, the one passed in, even when the span runs past midnight into the
// next date.
void append_span(JsonMembers& m, JsonName name, const TimeSpan& span, int zone) {
    m.key(name);
    m.out.push_back('{');
    JsonMembers s{m.out};
    s.text("start", local_iso_time(span.start, zone));
    s.text("end", local_iso_time(span.end, zone));
    m.out.push_back('}');
}

// Keeps the eight slots in array order, which carries their sequence; no slot number is written.
// Whether a slot is good is worked out from its name and not stored with it.
void append_gowri(JsonMembers& m, JsonName name, const std::array<GowriSlot, 8>& slots, int zone) {
    m.key(name);
    m.out.push_back('[');
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i > 0) m.out.push_back(',');
        m.out.push_back('{');
        JsonMembers g{m.out};
        g.text("name", gowri_name_text(slots[i].name));
        g.key("good");
        m.out.append(gowri_is_good(slots[i].name) ? "true" : "false");
        g.text("start", local_iso_time(slots[i].span.start, zone));
        g.text("end", local_iso_time(slots[i].span.end, zone));
        m.out.push_back('}');
    }
    m.out.push_back(']');
}

void append_periods(JsonMembers& m, const DayPeriods& p, int zone) {
    m.key("day_periods");
    m.out.push_back('{');
    // While a nested array or object is being written, d must not be used; its next key comes only
    // after the closing bracket, or the members would land inside the nested value.
    JsonMembers d{m.out};
    append_span(d, "rahu_kalam", p.rahu_kalam, zone);
    append_span(d, "yamagandam", p.yamagandam, zone);
    append_span(d, "kuligai", p.kuligai, zone);
    append_span(d, "abhijit", p.abhijit, zone);
    d.key("durmuhurtam");
    m.out.push_back('[');
    // Only the first durmuhurtam_count entries of the array are filled in for the day, so the loop
    // stops at the count and not at the array's size. A count of 0 gives an empty array.
    for (int i = 0; i < p.durmuhurtam_count; ++i) {
        if (i > 0) m.out.push_back(',');
        m.out.push_back('{');
        JsonMembers s{m.out};
        s.text("start", local_iso_time(p.durmuhurtam[static_cast<std::size_t>(i)].start, zone));
        s.text("end", local_iso_time(p.durmuhurtam[static_cast<std::size_t>(i)].end, zone));
        m.out.push_back('}');
    }
    m.out.push_back(']');
    d.key("gowri");
    m.out.push_back('{');
    JsonMembers g{m.out};
    append_gowri(g, "day", p.gowri_day, zone);
    append_gowri(g, "night", p.gowri_night, zone);
    m.out.push_back('}');
    m.out.push_back('}');
}

// The number goes to lunar_month_name unchanged, so the number and name in the JSON always belong
// together.
void append_month(JsonMembers& m, JsonName name, int number) {
    m.key(name);
    m.out.push_back('{');
    JsonMembers n{m.out};
    n.integer("number", number);
    n.text("name", lunar_month_name(number));
    m.out.push_back('}');
}

// The Moon may not rise or set between one sunrise and the next; the member is then null.
void append_moon(JsonMembers& m, JsonName name, const std::optional<std::int64_t>& s, int zone) {
    if (s) {
        m.text(name, local_iso_time(*s, zone));
    } else {
        m.null(name);
    }
}

// "2027-03-10 12:19:23", as the panchangam's text shows an instant.
std::string time_text(std::int64_t s, int zone) {
    std::string iso = local_iso_time(s, zone);
    const std::size_t t = iso.find('T');
    // Takes the date before the T and the eight characters of HH:MM:SS after it, which drops the
    // offset. Searching for the T, not using a fixed position, allows for the sign of a year
    // before the era.
    return iso.substr(0, t) + " " + iso.substr(t + 1, 8);
}

void append_line(std::string& out, const std::string& label, const std::string& text) {
    std::string line = label;
    // Pads the label to 14 columns so the texts line up; an empty label gives a continuation line.
    // A label longer than 14 would be cut, and one of exactly 14 would touch the text.
    line.resize(14, ' ');
    out += line + text + "\n";
}

std::string span_text(const TimeSpan& span, int zone) {
    return time_text(span.start, zone) + " to " + time_text(span.end, zone);
}

void append_gowri_lines(std::string& out, const char* label, const std::array<GowriSlot, 8>& slots,
                        int zone) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The name is padded to 10 columns and the good mark fills 6 whether set or blank, so the
        // times start at column 31 after the 14 of the label.
        std::string name = gowri_name_text(slots[i].name);
        name.resize(10, ' ');
        // The label stands on the first of the eight lines only; the others leave its column
        // blank.
        append_line(out, i == 0 ? label : "",
                    name + (gowri_is_good(slots[i].name) ? "good  " : "      ") +
                        span_text(slots[i].span, zone));
    }
}

}  // namespace

void append_lunar_month_json(JsonMembers& m, JsonName name, const LunarMonth& month) {
    m.key(name);
    m.out.push_back('{');
    JsonMembers l{m.out};
    append_month(l, "amanta", month.amanta);
    // One adhika flag covers both reckonings of the month, so it sits beside them and not inside
    // either.
    append_month(l, "purnimanta", month.purnimanta);
    l.key("adhika");
    m.out.append(month.adhika ? "true" : "false");
    m.out.push_back('}');
}

void append_festivals_json(JsonMembers& m, JsonName name, const std::vector<int>& festivals) {
    m.key(name);
    m.out.push_back('[');
    for (std::size_t i = 0; i < festivals.size(); ++i) {
        if (i > 0) m.out.push_back(',');
        m.out.push_back('{');
        JsonMembers f{m.out};
        // Festivals are held as indices into festival_rules and looked up without a check, so each
        // must be a row of that table.
        f.text("name", festival_rules[static_cast<std::size_t>(festivals[i])].name);
        m.out.push_back('}');
    }
    m.out.push_back(']');
}

void append_day_almanac_json(JsonMembers& m, const DayAlmanac& a, int zone) {
    // The periods come as a whole or not at all: without them there is a single null, not an
    // object of nulls.
    if (a.periods) {
        append_periods(m, *a.periods, zone);
    } else {
        m.null("day_periods");
    }
    append_moon(m, "moonrise", a.moon.rise, zone);
    append_moon(m, "moonset", a.moon.set, zone);
    append_lunar_month_json(m, "lunar_month", a.lunar);
    append_festivals_json(m, "festivals", a.festivals);
    m.key("conventions");
    m.out.push_back('{');
    JsonMembers c{m.out};
    c.text("day_periods", "eighths and fifteenths of sunrise to sunset to next sunrise, "
                          "weekday tables of the Tamil daily sheets");
    c.text("moon", "topocentric upper limb, 34' refraction, first from sunrise to next sunrise");
    c.text("lunar_month", "amanta named by the sankranti inside, adhika when none");
    c.text("festivals", "limb prevailing at the deciding moment (Tamil computed almanac)");
    m.out.push_back('}');
}

std::string lunar_month_text(const LunarMonth& month) {
    // The prefix is put before both names, as in "adhika Phalguna (Panguni), purnimanta adhika
    // Phalguna"; in an ordinary month it is empty.
    const std::string adhika = month.adhika ? "adhika " : "";
    return adhika + lunar_month_name(month.amanta) + " (" + lunar_month_tamil_name(month.amanta) +
           "), purnimanta " + adhika + lunar_month_name(month.purnimanta);
}

void append_day_almanac_text(std::string& out, const DayAlmanac& a, int zone) {
    out += "\n";
    if (a.periods) {
        const DayPeriods& p = *a.periods;
        append_line(out, "Rahu kalam", span_text(p.rahu_kalam, zone));
        append_line(out, "Yamagandam", span_text(p.yamagandam, zone));
        append_line(out, "Kuligai", span_text(p.kuligai, zone));
        append_line(out, "Abhijit", span_text(p.abhijit, zone));
        for (int i = 0; i < p.durmuhurtam_count; ++i)
            append_line(out, i == 0 ? "Durmuhurtam" : "",
                        span_text(p.durmuhurtam[static_cast<std::size_t>(i)], zone));
        append_gowri_lines(out, "Gowri, day", p.gowri_day, zone);
        append_gowri_lines(out, "Gowri, night", p.gowri_night, zone);
    } else {
        append_line(out, "Day periods", "none: the day has no sunrise or sunset");
    }
    append_line(out, "Moonrise", a.moon.rise ? time_text(*a.moon.rise, zone) : "none this day");
    append_line(out, "Moonset", a.moon.set ? time_text(*a.moon.set, zone) : "none this day");
    append_line(out, "Lunar month", lunar_month_text(a.lunar));
    // The names are joined first and broken into lines afterwards, so the ", " between them is
    // also where a line may break.
    std::string names;
    for (int f : a.festivals) {
        if (!names.empty()) names += ", ";
        names += festival_rules[static_cast<std::size_t>(f)].name;
    }
    // Long lists wrap at the 79th column under the label's column.
    std::string line;
    bool first = true;
    std::size_t start = 0;
    // The word none also makes the list non-empty, so the loop below runs at least once and the
    // Festivals label is shown.
    const std::string list = names.empty() ? std::string("none") : names;
    while (start < list.size()) {
        std::size_t end = list.size();
        if (end - start > 65) {
            // Looks back for the last ", " and ends the piece just after its comma. If the only
            // one found lies before this piece, a single name fills the width and is cut at 65
            // characters, which also keeps the loop moving forward.
            end = list.rfind(", ", start + 65);
            end = end == std::string::npos || end <= start ? start + 65 : end + 1;
        }
        append_line(out, first ? "Festivals" : "", list.substr(start, end - start));
        first = false;
        // The next piece starts where this one ended, past the blank after the comma, so
        // continuation lines stay aligned.
        start = end;
        while (start < list.size() && list[start] == ' ') ++start;
    }
    out += "Periods from the sunrise and sunset above; moonrise of the upper limb, 34'\n"
           "refraction, sunrise to sunrise; amanta month by the sankranti inside it\n";
}

}  // namespace velor
