/*
 * Builds the whole horoscope page as one string of SVG, each helper appending its piece to the
 * string it is given. horoscope_svg draws the charts into a separate buffer first, because the
 * number of chart rows decides how far the table and facts move down and how tall the root element
 * must be. It then writes the root, the background, the heading, the finished charts, the note,
 * the body table and the facts, from top to bottom. Small text helpers turn angles, dates and
 * offsets into strings, and text_line and fact_line escape the text they place. No state is kept
 * between calls.
 */
#include "svg/horoscope_svg.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "almanac/birth_panchang.h"
#include "almanac/limb_names.h"
#include "base/angles.h"
#include "calendar/gregorian.h"
#include "calendar/tamil.h"
#include "reckoning/sign_names.h"
#include "reckoning/thithi.h"
#include "reckoning/zodiac_division.h"
#include "svg/chart_contents.h"
#include "svg/chart_square.h"
#include "svg/north_chart.h"
#include "svg/south_chart.h"
#include "svg/square_text.h"
#include "svg/xml_text.h"
#include "vargas/varga_table.h"

namespace velor {
namespace {

// The page's layout, in the document's units (pixels at 100 per cent).
// A second row of charts, and every one after it, moves what follows down by
// row_step.
constexpr double page_width = 1160.0;
// The height with one row of charts; horoscope_svg adds the shift for more rows. The last fact
// line stands at 1062 + 78 = 1140, which leaves 36 units below it.
constexpr double page_height = 1176.0;
constexpr double margin = 40.0;
constexpr double chart_size = 520.0;
constexpr double chart_top = 150.0;
// The 80 units between rows also hold the title of a north chart, written 14 above the chart's top
// edge.
constexpr double row_step = chart_size + 80.0;
// 1160 - 40 - 520 = 600, so the right chart ends at the right margin and 40 units separate it from
// the left one, which ends at 560.
constexpr double second_chart_left = page_width - margin - chart_size;
// The first row of charts ends at 150 + 520 = 670 and the note below it stands at 696, so a larger
// chart_size or chart_top means moving this and facts_top too.
constexpr double table_top = 740.0;
// Ten rows start at 740 + 27 + 4 = 771 and end at 1014, clear of the facts at 1062.
constexpr double table_step = 27.0;
constexpr double facts_top = 1062.0;
// The left edge of each column, in the same order as the headings and cells of append_body_table.
// Text is neither wrapped nor clipped, so a longer cell runs into the next column.
constexpr std::array<double, 8> table_columns = {40.0,  280.0, 375.0, 575.0,
                                                 720.0, 770.0, 955.0, 1040.0};

// The bodies' names in the table, Tamil with English, by slot.
constexpr std::array<const char*, 10> body_names = {
    "Thingal (Moon)",  "Budhan (Mercury)",   "Velli (Venus)",          "Sevvaay (Mars)",
    "Viyaazhan (Jupiter)", "Sani (Saturn)",  "Rahu (ascending node)",  "Kethu (descending node)",
    "Nyayiru (Sun)",   "Lagnam (ascendant)"};

// An index outside the list gives an empty string, so a bad index leaves a gap in the text instead
// of reading past the array.
const char* name_at(const char* const* names, std::size_t count, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < count ? names[index] : "";
}

// Takes the length from the array's type, so the bound cannot disagree with the list.
template <std::size_t N>
const char* name_at(const std::array<const char*, N>& names, int index) {
    return name_at(names.data(), N, index);
}

// A nakshatra's name, 0 Aswini to 26 (27 names the first again).
std::string_view nakshatra_text(int index, NameScript script) {
    return script == NameScript::tamil
               ? std::string_view(tamil_names.nakshatras[name_entry<27>(index)])
               : std::string_view(nakshatra_spelling(index));
}

// The values go through C varargs, so each must match its conversion exactly: a long needs %ld,
// and a std::string cannot be passed at all. At most 159 bytes come back; anything longer is cut
// there.
std::string formatted(const char* format, auto... values) {
    char text[160];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// "302°53′" for a longitude in degrees, truncated to the minute.
std::string longitude_text(double degrees) {
    // Truncating keeps a body at 29°59.8′ from being written as 30°00′, which would belong to the
    // next sign.
    const DegreesMinutes dm = truncated_degrees_minutes(degrees);
    // The hex escapes are the UTF-8 bytes of the degree and prime signs. A hex digit typed
    // straight after one would be read as part of the escape; the percent sign that follows here
    // ends it.
    return formatted("%d\xC2\xB0%02d\xE2\x80\xB2", dm.degrees, dm.minutes);
}

// An angle of the place to the nearest minute with its hemisphere letter.
std::string place_angle(double degrees, char positive, char negative) {
    // Rounding the total once, before the split, carries into the degrees: 79.9999 becomes 4800
    // minutes and prints as 80°00′, where rounding the minutes alone could give 79°60′. The sign
    // is dropped here and shown by the letter.
    const long minutes = std::lround(std::fabs(degrees) * 60.0);
    return formatted("%ld\xC2\xB0%02ld\xE2\x80\xB2 %c", minutes / 60, minutes % 60,
                     degrees < 0.0 ? negative : positive);
}

// Degrees, minutes and seconds to the nearest second, with a sign if negative.
std::string signed_dms(double degrees) {
    // Rounded as a whole number of seconds for the same carry. The minus is written separately
    // because -0.5 has 0 whole degrees, and an integer 0 could not show it; it prints as
    // -0°30′00″.
    const long seconds = std::lround(std::fabs(degrees) * 3600.0);
    return formatted("%s%ld\xC2\xB0%02ld\xE2\x80\xB2%02ld\xE2\x80\xB3", degrees < 0.0 ? "-" : "",
                     seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string zone_text(const SvgHeading& heading) {
    // Division and remainder of a negative offset would both come out negative, so the sign is
    // taken apart first: -330 gives 330, then 5 and 30, and prints as UT-05:30.
    const int minutes = heading.zone_minutes < 0 ? -heading.zone_minutes : heading.zone_minutes;
    std::string text = formatted("UT%c%02d:%02d", heading.zone_minutes < 0 ? '-' : '+',
                                 minutes / 60, minutes % 60);
    // The name goes in front by plain joining, outside the fixed buffer of formatted, so its
    // length is not limited.
    if (!heading.zone_name.empty()) text = std::string(heading.zone_name) + ", " + text;
    return text;
}

// The year as the entries write it: four digits, a minus before the era.
std::string entry_date(CalendarTime t) {
    // With the sign left in, %04d would count the minus as one of its four places; year -44 prints
    // as -0044 this way.
    const int year = t.year < 0 ? -t.year : t.year;
    return formatted("%s%04d-%02d-%02d %02d:%02d", t.year < 0 ? "-" : "", year, t.month, t.day,
                     t.hour, t.minute);
}

// A date of the record in the page's order: weekday, year, month name, day.
std::string record_date(CalendarTime t, const std::array<const char*, 12>& months,
                        const std::array<const char*, 7>& weekdays) {
    // Months count from 1 and the list from 0, hence the subtraction; the weekday is used as an
    // index unchanged. A value out of range leaves its name empty.
    return formatted("%s, %d %s %d", name_at(weekdays, t.weekday), t.year,
                     name_at(months, t.month - 1), t.day);
}

// Leaves the element open, so the caller must write the content and the closing tag; fact_line
// uses this to nest a tspan. The extra attributes go in unescaped and need a leading space.
void open_text(std::string& out, double x, double y, double size, std::string_view extra) {
    out += "<text x=\"" + svg_number(x) + "\" y=\"" + svg_number(y) + "\" font-size=\"" +
           svg_number(size) + "\"";
    out += extra;
    out += ">";
}

// The text is escaped here, so callers pass it plain; markup or entities in it would appear
// literally on the page.
void text_line(std::string& out, double x, double y, double size, std::string_view text,
               std::string_view extra = "") {
    open_text(out, x, y, size, extra);
    append_xml_text(out, text);
    out += "</text>\n";
}

// A label in bold and its value, on one line.
void fact_line(std::string& out, double y, std::string_view label, std::string_view value,
               const char* css_class) {
    // The class is joined into the attributes as it is, so it must be a plain attribute value. The
    // label and the value are escaped separately, around the tspan's own markup.
    open_text(out, margin, y, 16.0, std::string(" class=\"") + css_class + "\"");
    out += "<tspan font-weight=\"bold\">";
    append_xml_text(out, label);
    out += "</tspan> ";
    append_xml_text(out, value);
    out += "</text>\n";
}

// The local time is printed from the entries as given and the Universal Time from the record.
// Nothing here converts one into the other, so the caller must supply a heading that belongs to
// this horoscope.
void append_heading(std::string& out, const Horoscope& h, const SvgHeading& heading) {
    // The same fallback is used for the document's title element in horoscope_svg; change both
    // together.
    const std::string_view name = heading.name.empty() ? std::string_view("Horoscope") : heading.name;
    text_line(out, margin, 50.0, 28.0, name, " font-weight=\"bold\" class=\"name\"");
    const bool tamil = heading.script == NameScript::tamil;
    const std::string when = "Local time " + entry_date(heading.local) + " (" +
                             zone_text(heading) + ")  \xC2\xB7  Universal Time " +
                             (tamil ? record_date(h.gregorian, tamil_names.gregorian_months,
                                                  tamil_names.weekdays)
                                    : record_date(h.gregorian, english_month_names,
                                                  english_weekday_names)) +
                             formatted(", %02d:%02d UT", h.gregorian.hour, h.gregorian.minute);
    text_line(out, margin, 82.0, 16.0, when, " class=\"time\"");
    const std::string place = "Place: longitude " +
                              place_angle(heading.longitude_degrees, 'E', 'W') + ", latitude " +
                              place_angle(heading.latitude_degrees, 'N', 'S');
    text_line(out, margin, 106.0, 16.0, place, " class=\"place\"");
}

// Every chart gets the motion of the birth's bodies, the divisional ones included, while the
// bodies table differs from chart to chart.
void append_chart(std::string& out, std::string_view id, double x, double y,
                  const BodyTable& bodies, const MotionTable& motion, ChartStyle style,
                  std::string_view title, NameScript script) {
    // chart_contents takes no script, so it is set on the result before either style draws from
    // it.
    ChartContents contents = chart_contents(bodies, &motion);
    contents.script = script;
    if (style == ChartStyle::north) {
        // The diamond has no room inside for its title.
        text_line(out, x + chart_size / 2.0, y - 14.0, 20.0, title,
                  " font-weight=\"bold\" text-anchor=\"middle\"");
        append_north_chart(out, id, x, y, chart_size, contents);
    } else {
        // The south chart is handed its title to place itself, so nothing is written above it.
        append_south_chart(out, id, x, y, chart_size, contents, title);
    }
}

// The charts asked for, two to a row: the rasi and the navaamsam under their
// own names and ids, the others as "Dasamsa (D10)", id "d10". Returns how far
// the rows below the first move what follows down.
double append_charts(std::string& out, const Horoscope& h, const VargaList& charts,
                     ChartStyle style, NameScript script) {
    for (int i = 0; i < charts.count; ++i) {
        // The rows of the list are positions in varga_table, not division numbers; the division
        // number is read from the entry found there.
        const VargaDescriptor& varga =
            varga_table[static_cast<std::size_t>(charts.rows[static_cast<std::size_t>(i)])];
        const double x = i % 2 == 0 ? margin : second_chart_left;
        // The division by 2 is done in integers before the multiplication, so both charts of a
        // pair get the same y. Chart 3 goes to the right column at 150 + 600 = 750.
        const double y = chart_top + (i / 2) * row_step;
        // Divisions 1 and 9 are drawn from tables the record already holds; the others are worked
        // out from the sidereal bodies by varga_bodies.
        if (varga.number == 1) {
            append_chart(out, "rasi", x, y, h.sidereal, h.motion, style, "Rasi", script);
        } else if (varga.number == 9) {
            append_chart(out, "navaamsam", x, y, h.navaamsam, h.motion, style, "Navaamsam",
                         script);
        } else {
            // Only the first letter of the code is replaced, so D10 gives the id d10. The code
            // must not be empty, and each id must differ from the others in the document.
            std::string id = varga.code;
            id[0] = 'd';
            append_chart(out, id, x, y, varga_bodies(varga, h.sidereal), h.motion, style,
                         std::string(varga.name) + " (" + varga.code + ")", script);
        }
    }
    // Rounds up, so three charts make two rows and a shift of 600. With no charts at all the shift
    // is 0 and the first row's space stays blank.
    const int rows = (charts.count + 1) / 2;
    return rows > 1 ? (rows - 1) * row_step : 0.0;
}

// A body's name in the table: the Tamil name in Latin letters with the
// English one, or in Tamil script with the same English.
std::string body_table_name(int slot, NameScript script) {
    // The English part is cut from the opening bracket on, so each entry of body_names needs one.
    // Without it find returns npos and substr throws std::out_of_range.
    const std::string_view latin = name_at(body_names, slot);
    if (script == NameScript::latin) return std::string(latin);
    return std::string(tamil_names.bodies[static_cast<std::size_t>(slot)]) + " " +
           std::string(latin.substr(latin.find('(')));
}

// A sign's name with the English one in brackets.
std::string sign_cell(int sign, NameScript script) {
    return std::string(chart_sign_name(sign, script)) + " (" + english_sign_spelling(sign) + ")";
}

// Headings, cells and table_columns are three parallel lists of eight; a new column has to be
// added to all of them at the same position.
void append_body_table(std::string& out, const Horoscope& h, double top, NameScript script) {
    const std::array<const char*, 8> headings = {"Body", "Longitude", "Sign", "Nakshatra",
                                                 "Pada", "Navaamsam", "\xC2\xB0/day", "Marks"};
    out += "<g class=\"bodies\">\n";
    for (std::size_t c = 0; c < headings.size(); ++c) {
        text_line(out, table_columns[c], top, 15.0, headings[c], " font-weight=\"bold\"");
    }
    out += "<line x1=\"" + svg_number(margin) + "\" y1=\"" + svg_number(top + 8.0) +
           "\" x2=\"" + svg_number(page_width - margin) + "\" y2=\"" +
           svg_number(top + 8.0) + "\" stroke=\"" + line_colour + "\" stroke-width=\"1\"/>\n";
    // The rule under the headings lies at top + 8, and the extra 4 units give the first row some
    // air below it.
    double y = top + table_step + 4.0;
    // report_order decides the order of the rows, while the slot it yields indexes the bodies, the
    // motions and the names alike.
    for (const int slot : report_order) {
        const double sidereal = h.sidereal[static_cast<std::size_t>(slot)].longitude;
        const int sign = chart_sign_of(h.sidereal, slot);
        const int navaamsam = chart_sign_of(h.navaamsam, slot);
        const ZodiacDivision nakshatra = nakshatra_position(sidereal);
        const BodyMotion& motion = h.motion[static_cast<std::size_t>(slot)];
        // The pada is the quarter of the nakshatra the body stands in: 60 per cent gives 60 / 25 +
        // 1 = 3 in integer division, and 75 or more gives 4.
        const std::array<std::string, 8> cells = {
            std::string(chart_body_code(slot, script)) + "  " + body_table_name(slot, script),
            longitude_text(body_line_degrees(sidereal)),
            sign_cell(sign, script),
            std::string(nakshatra_text(nakshatra.index, script)),
            std::to_string(nakshatra.percent / 25 + 1),
            sign_cell(navaamsam, script),
            formatted("%.3f", motion.speed_degrees_per_day), motion_marks(slot, motion)};
        // The attributes take the default Latin code and the sign numbers, so they read the same
        // whichever script the cells are in.
        out += std::string("<g class=\"body-row\" data-body=\"") + chart_body_code(slot) +
               "\" data-sign=\"" + std::to_string(sign) + "\" data-navaamsam-sign=\"" +
               std::to_string(navaamsam) + "\">\n";
        for (std::size_t c = 0; c < cells.size(); ++c) {
            text_line(out, table_columns[c], y, 15.0, cells[c]);
        }
        out += "</g>\n";
        y += table_step;
    }
    out += "</g>\n";
}

// "06:16" in the entries' zone, or "none".
std::string clock_text(const std::optional<std::int64_t>& ut_seconds, int zone_minutes) {
    // An empty value, an event without a time, is written as a word. A count of 0 with a zone of
    // +330 gives 43200 + 19800 = 63000 seconds, which is 17:30.
    if (!ut_seconds) return "none";
    // The epoch's seconds count from noon.
    const std::int64_t local = *ut_seconds + 43200 + static_cast<std::int64_t>(zone_minutes) * 60;
    // The remainder of a negative number is negative in C++, so a day is added and the remainder
    // taken again: -3600 becomes 82800, or 23:00. The day is lost, and the seconds are dropped,
    // not rounded.
    const std::int64_t in_day = ((local % 86400) + 86400) % 86400;
    return formatted("%02d:%02d", static_cast<int>(in_day / 3600),
                     static_cast<int>(in_day / 60 % 60));
}

// Four lines, 26 units apart. The panchang is worked out here from the record's moment and place,
// under the zodiac that goes with its ayanamsa choice.
void append_facts(std::string& out, const Horoscope& h, const SvgHeading& heading, double top) {
    const bool in_tamil = heading.script == NameScript::tamil;
    const std::string tamil =
        in_tamil ? record_date(h.tamil, tamil_names.tamil_months, tamil_names.weekdays) + ", " +
                       name_at(tamil_names.years, h.year_name_index) + " " + tamil_names.year_word
                 : record_date(h.tamil, tamil_month_names, tamil_weekday_names) + ", " +
                       name_at(year_names, h.year_name_index) + " varsham";
    fact_line(out, top, "Tamil date:", tamil, "tamil-date");
    const BirthPanchang p =
        birth_panchang(h.now, h.place, birth_panchang_zodiac(h.ayanamsa_choice));
    // The nakshatra and the yoga count from 1 and are lowered by one to index their lists; the
    // paksha is already an index. The thithi's number is printed as it comes.
    const std::string limbs =
        std::string("thithi ") + (in_tamil ? tamil_thithi_name(p.thithi) : thithi_name(p.thithi)) +
        " (" + std::to_string(p.thithi) + ", " +
        name_at(in_tamil ? tamil_names.pakshas : paksha_names, p.paksha_index) +
        ")  \xC2\xB7  nakshatra " + std::string(nakshatra_text(p.nakshatra - 1, heading.script)) +
        " pada " +
        std::to_string(p.pada) + "  \xC2\xB7  yoga " + name_at(yoga_names, p.yoga - 1) +
        "  \xC2\xB7  karana " + karana_name(p.karana);
    fact_line(out, top + 26.0, "Panchang:", limbs, "panchang");
    // The weekday is the panchang's vara, not the weekday stored with either date of the record.
    // Both clock times are in the zone of the entries.
    const std::string day = std::string(name_at(english_weekday_names, p.vara)) + " (" +
                            name_at(in_tamil ? tamil_names.weekdays : tamil_weekday_names, p.vara) +
                            "), sunrise " +
                            clock_text(p.sunrise, heading.zone_minutes) + ", sunset " +
                            clock_text(p.sunset, heading.zone_minutes);
    fact_line(out, top + 52.0, "Vara:", day, "vara");
    // The record holds the angle in radians, so it is converted for display. The name comes from
    // the heading and is not checked against the angle.
    fact_line(out, top + 78.0, "Ayanamsa:",
              std::string(heading.ayanamsa_name) + ", " + signed_dms(rad_to_deg(h.ayanamsa)) +
                  (h.true_node ? "; Rahu the true node" : "; Rahu the mean node"),
              "ayanamsa");
}

}  // namespace

std::string horoscope_svg(const Horoscope& h, const SvgHeading& heading, ChartStyle style) {
    std::string out;
    // Only saves reallocations while the string grows; a longer document is still correct.
    out.reserve(40000);
    std::string charts;
    // Has to run before the root element is written, since the shift it returns enters the height
    // and the viewBox.
    const double shift = append_charts(charts, h, heading.charts, style, heading.script);
    const double height = page_height + shift;
    // An XML declaration is only allowed at the very start of a document, so nothing may be
    // appended before it.
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
           svg_number(page_width) + "\" height=\"" + svg_number(height) +
           "\" viewBox=\"0 0 " + svg_number(page_width) + " " + svg_number(height) +
           "\" font-family=\"" +
           (heading.script == NameScript::tamil ? "'Noto Sans Tamil', 'Lohit Tamil', sans-serif"
                                                : "sans-serif") +
           "\" fill=\"#222222\">\n";
    out += "<title>";
    append_xml_text(out, heading.name.empty() ? std::string_view("Horoscope") : heading.name);
    out += "</title>\n";
    // SVG paints in document order, so the background must come before everything it should lie
    // behind.
    out += "<rect width=\"" + svg_number(page_width) + "\" height=\"" + svg_number(height) +
           "\" fill=\"#ffffff\"/>\n";
    append_heading(out, h, heading);
    out += charts;
    // Stands 26 units below the lowest row: 150 + 520 + 26 = 696 with one row, 1296 with two.
    text_line(out, margin, chart_top + shift + chart_size + 26.0, 13.0,
              style == ChartStyle::north
                  ? "Houses run counterclockwise from the Lagnam's house at the top, each "
                    "numbered with its sign (Mesham 1 to Meenam 12); degrees are within the sign."
                  : "Signs run clockwise from Mesham, Meenam at the top left; the shaded square "
                    "with the stroke across its corner is the Lagnam's; degrees are within the sign.",
              " fill=\"#6b5a48\"");
    append_body_table(out, h, table_top + shift, heading.script);
    append_facts(out, h, heading, facts_top + shift);
    out += "</svg>\n";
    return out;
}

}  // namespace velor
