#include "svg/horoscope_svg.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>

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

namespace velor {
namespace {

// The page's layout, in the document's units (pixels at 100 per cent).
constexpr double page_width = 1160.0;
constexpr double page_height = 1150.0;
constexpr double margin = 40.0;
constexpr double chart_size = 520.0;
constexpr double chart_top = 150.0;
constexpr double second_chart_left = page_width - margin - chart_size;
constexpr double table_top = 740.0;
constexpr double table_step = 27.0;
constexpr double facts_top = 1062.0;
constexpr std::array<double, 6> table_columns = {40.0, 300.0, 410.0, 625.0, 785.0, 850.0};

// The bodies' names in the table, Tamil with English, by slot.
constexpr std::array<const char*, 10> body_names = {
    "Thingal (Moon)",  "Budhan (Mercury)",   "Velli (Venus)",          "Sevvaay (Mars)",
    "Viyaazhan (Jupiter)", "Sani (Saturn)",  "Rahu (ascending node)",  "Kethu (descending node)",
    "Nyayiru (Sun)",   "Lagnam (ascendant)"};

const char* name_at(const char* const* names, std::size_t count, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < count ? names[index] : "";
}

template <std::size_t N>
const char* name_at(const std::array<const char*, N>& names, int index) {
    return name_at(names.data(), N, index);
}

std::string formatted(const char* format, auto... values) {
    char text[160];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// "302°53′" for a longitude in degrees, truncated to the minute.
std::string longitude_text(double degrees) {
    const DegreesMinutes dm = truncated_degrees_minutes(degrees);
    return formatted("%d\xC2\xB0%02d\xE2\x80\xB2", dm.degrees, dm.minutes);
}

// An angle of the place to the nearest minute with its hemisphere letter.
std::string place_angle(double degrees, char positive, char negative) {
    const long minutes = std::lround(std::fabs(degrees) * 60.0);
    return formatted("%ld\xC2\xB0%02ld\xE2\x80\xB2 %c", minutes / 60, minutes % 60,
                     degrees < 0.0 ? negative : positive);
}

// Degrees, minutes and seconds to the nearest second, with a sign if negative.
std::string signed_dms(double degrees) {
    const long seconds = std::lround(std::fabs(degrees) * 3600.0);
    return formatted("%s%ld\xC2\xB0%02ld\xE2\x80\xB2%02ld\xE2\x80\xB3", degrees < 0.0 ? "-" : "",
                     seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string zone_text(const SvgHeading& heading) {
    const int minutes = heading.zone_minutes < 0 ? -heading.zone_minutes : heading.zone_minutes;
    std::string text = formatted("UT%c%02d:%02d", heading.zone_minutes < 0 ? '-' : '+',
                                 minutes / 60, minutes % 60);
    if (!heading.zone_name.empty()) text = std::string(heading.zone_name) + ", " + text;
    return text;
}

// The year as the entries write it: four digits, a minus before the era.
std::string entry_date(CalendarTime t) {
    const int year = t.year < 0 ? -t.year : t.year;
    return formatted("%s%04d-%02d-%02d %02d:%02d", t.year < 0 ? "-" : "", year, t.month, t.day,
                     t.hour, t.minute);
}

// A date of the record in the page's order: weekday, year, month name, day.
std::string record_date(CalendarTime t, const std::array<const char*, 12>& months,
                        const std::array<const char*, 7>& weekdays) {
    return formatted("%s, %d %s %d", name_at(weekdays, t.weekday), t.year,
                     name_at(months, t.month - 1), t.day);
}

void open_text(std::string& out, double x, double y, double size, std::string_view extra) {
    out += "<text x=\"" + svg_number(x) + "\" y=\"" + svg_number(y) + "\" font-size=\"" +
           svg_number(size) + "\"";
    out += extra;
    out += ">";
}

void text_line(std::string& out, double x, double y, double size, std::string_view text,
               std::string_view extra = "") {
    open_text(out, x, y, size, extra);
    append_xml_text(out, text);
    out += "</text>\n";
}

// A label in bold and its value, on one line.
void fact_line(std::string& out, double y, std::string_view label, std::string_view value,
               const char* css_class) {
    open_text(out, margin, y, 16.0, std::string(" class=\"") + css_class + "\"");
    out += "<tspan font-weight=\"bold\">";
    append_xml_text(out, label);
    out += "</tspan> ";
    append_xml_text(out, value);
    out += "</text>\n";
}

void append_heading(std::string& out, const Horoscope& h, const SvgHeading& heading) {
    const std::string_view name = heading.name.empty() ? std::string_view("Horoscope") : heading.name;
    text_line(out, margin, 50.0, 28.0, name, " font-weight=\"bold\" class=\"name\"");
    const std::string when = "Local time " + entry_date(heading.local) + " (" +
                             zone_text(heading) + ")  \xC2\xB7  Universal Time " +
                             record_date(h.gregorian, english_month_names, english_weekday_names) +
                             formatted(", %02d:%02d UT", h.gregorian.hour, h.gregorian.minute);
    text_line(out, margin, 82.0, 16.0, when, " class=\"time\"");
    const std::string place = "Place: longitude " +
                              place_angle(heading.longitude_degrees, 'E', 'W') + ", latitude " +
                              place_angle(heading.latitude_degrees, 'N', 'S');
    text_line(out, margin, 106.0, 16.0, place, " class=\"place\"");
}

void append_chart(std::string& out, std::string_view id, double x, const BodyTable& bodies,
                  ChartStyle style, std::string_view title) {
    const ChartContents contents = chart_contents(bodies);
    if (style == ChartStyle::north) {
        // The diamond has no room inside for its title.
        text_line(out, x + chart_size / 2.0, chart_top - 14.0, 20.0, title,
                  " font-weight=\"bold\" text-anchor=\"middle\"");
        append_north_chart(out, id, x, chart_top, chart_size, contents);
    } else {
        append_south_chart(out, id, x, chart_top, chart_size, contents, title);
    }
}

void append_body_table(std::string& out, const Horoscope& h) {
    const std::array<const char*, 6> headings = {"Body", "Longitude", "Sign", "Nakshatra",
                                                 "Pada", "Navaamsam"};
    out += "<g class=\"bodies\">\n";
    for (std::size_t c = 0; c < headings.size(); ++c) {
        text_line(out, table_columns[c], table_top, 15.0, headings[c], " font-weight=\"bold\"");
    }
    out += "<line x1=\"" + svg_number(margin) + "\" y1=\"" + svg_number(table_top + 8.0) +
           "\" x2=\"" + svg_number(page_width - margin) + "\" y2=\"" +
           svg_number(table_top + 8.0) + "\" stroke=\"" + line_colour + "\" stroke-width=\"1\"/>\n";
    double y = table_top + table_step + 4.0;
    for (const int slot : report_order) {
        const double sidereal = h.sidereal[static_cast<std::size_t>(slot)].longitude;
        const int sign = chart_sign_of(h.sidereal, slot);
        const int navaamsam = chart_sign_of(h.navaamsam, slot);
        const ZodiacDivision nakshatra = nakshatra_position(sidereal);
        const std::array<std::string, 6> cells = {
            std::string(chart_body_code(slot)) + "  " + name_at(body_names, slot),
            longitude_text(body_line_degrees(sidereal)),
            std::string(tamil_sign_name(sign)) + " (" + english_sign_spelling(sign) + ")",
            std::string(nakshatra_spelling(nakshatra.index)),
            std::to_string(nakshatra.percent / 25 + 1),
            std::string(tamil_sign_name(navaamsam)) + " (" + english_sign_spelling(navaamsam) + ")"};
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

void append_facts(std::string& out, const Horoscope& h, const SvgHeading& heading) {
    const std::string tamil = record_date(h.tamil, tamil_month_names, tamil_weekday_names) +
                              ", " + name_at(year_names, h.year_name_index) + " varsham";
    fact_line(out, facts_top, "Tamil date:", tamil, "tamil-date");
    fact_line(out, facts_top + 26.0, "Thithi:",
              formatted("%s %.2f", name_at(paksha_names, h.paksha_index), h.thithi), "thithi");
    fact_line(out, facts_top + 52.0, "Ayanamsa:",
              std::string(heading.ayanamsa_name) + ", " + signed_dms(rad_to_deg(h.ayanamsa)),
              "ayanamsa");
}

}  // namespace

std::string horoscope_svg(const Horoscope& h, const SvgHeading& heading, ChartStyle style) {
    std::string out;
    out.reserve(40000);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
           svg_number(page_width) + "\" height=\"" + svg_number(page_height) +
           "\" viewBox=\"0 0 " + svg_number(page_width) + " " + svg_number(page_height) +
           "\" font-family=\"sans-serif\" fill=\"#222222\">\n";
    out += "<title>";
    append_xml_text(out, heading.name.empty() ? std::string_view("Horoscope") : heading.name);
    out += "</title>\n";
    out += "<rect width=\"" + svg_number(page_width) + "\" height=\"" + svg_number(page_height) +
           "\" fill=\"#ffffff\"/>\n";
    append_heading(out, h, heading);
    append_chart(out, "rasi", margin, h.sidereal, style, "Rasi");
    append_chart(out, "navaamsam", second_chart_left, h.navaamsam, style, "Navaamsam");
    text_line(out, margin, chart_top + chart_size + 26.0, 13.0,
              style == ChartStyle::north
                  ? "Houses run counterclockwise from the Lagnam's house at the top, each "
                    "numbered with its sign (Mesham 1 to Meenam 12); degrees are within the sign."
                  : "Signs run clockwise from Mesham, Meenam at the top left; the shaded square "
                    "with the stroke across its corner is the Lagnam's; degrees are within the sign.",
              " fill=\"#6b5a48\"");
    append_body_table(out, h);
    append_facts(out, h, heading);
    out += "</svg>\n";
    return out;
}

}  // namespace velor
