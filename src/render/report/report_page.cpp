#include "report/report_page.h"

#include <array>
#include <string>
#include <string_view>

#include "base/angles.h"
#include "calendar/gregorian.h"
#include "calendar/tamil.h"
#include "reckoning/thithi.h"
#include "report/body_lines.h"
#include "report/line_text.h"
#include "report/notice.h"
#include "report/report_formatters.h"
#include "report/square_chart.h"

namespace velor {

namespace {

constexpr std::array<BodyLabel, 10> labels = {{
    {30, "LAGNAM-EASTERN HORIZON:", slot_lagnam},
    {31, "NYAYIRU-SOORYA-SUN:    ", slot_sun},
    {32, "THINGAL-CHANDRA-MOON:  ", slot_moon},
    {33, "SEVVAAY-KUJA-MARS:     ", slot_mars},
    {34, "BUDHAN-BUDHA-MERCURY:  ", slot_mercury},
    {35, "VIYAAZHAN-GURU-JUPITER:", slot_jupiter},
    {36, "VELLI-SHUKRA-VENUS:    ", slot_venus},
    {37, "SANI-SHANI-SATURN:     ", slot_saturn},
    {38, "RAHU-RAHU-ASCNDNG NODE:", slot_rahu},
    {39, "KETHU-KETU-DESNDG NODE:", slot_ketu},
}};

// Every label is as long as the first, so the page takes each in a copy of
// that fixed length.
constexpr std::size_t label_length = std::char_traits<char>::length(labels[0].text);
constexpr bool labels_of_one_length() {
    for (const BodyLabel& label : labels) {
        if (std::char_traits<char>::length(label.text) != label_length) return false;
    }
    return true;
}
static_assert(labels_of_one_length());

}  // namespace

const std::array<BodyLabel, 10> body_labels = labels;

void compose_report(Page& page, const Horoscope& h) {
    constexpr int base = cell(0, 0);
    std::array<char, 96> scratch;
    std::array<char, 96> line_buffer;

    // The banner and the note at the foot of the page.
    put_text(page, base, 5, 56, banner_line);
    put_text(page, base, 8, 57, "NOTE: Not responsible for errors and omissions.");

    // The Tamil date line, then the year name over whatever it left from
    // column 51 on.
    format_date_line(page, base, 8, 4, h.tamil, tamil_month_names, tamil_weekday_names);
    {
        // ", %s varsham."
        LineText line(line_buffer);
        line.text(", ").c_text(year_names[static_cast<std::size_t>(h.year_name_index)]);
        line.text(" varsham.");
        put_text(page, base, 51, 4, line.view());
    }
    {
        // "MOON PHASE (thithi): %s %5.2lf"
        LineText line(line_buffer);
        line.text("MOON PHASE (thithi): ");
        line.c_text(paksha_names[static_cast<std::size_t>(h.paksha_index)]);
        line.text(" ").fixed(h.thithi, 2, 5);
        put_text(page, base, 8, 5, line.view());
    }

    // The Moon's sidereal longitude of the body table is the one the
    // nakshatra line has always formed from its tropical one.
    put_text(page, base, 8, 6, format_nakshatra_line(scratch, h.sidereal[slot_moon].longitude));

    // The body lines show the sidereal longitudes: labels first, then values.
    for (const BodyLabel& label : labels) {
        put_text(page, base, 8, label.row, std::string_view(label.text, label_length));
    }
    for (const BodyLabel& label : labels) {
        format_body_line(page, base, 31, label.row,
                         h.sidereal[static_cast<std::size_t>(label.slot)].longitude);
    }

    // A page cast in another zodiac than the program's own says which, on a
    // row the page otherwise leaves blank; the program's own page is as it
    // always was.
    if (h.ayanamsa_choice.model != AyanamsaModel::velor) {
        std::snprintf(scratch.data(), scratch.size(), "AYANAMSA: %s, %.4f deg.",
                      h.ayanamsa_choice.name.data(), rad_to_deg(h.ayanamsa));
        put_text(page, base, 8, 41, scratch.data());
    }

    // The sign chart, then the navaamsam chart beside it.
    draw_square_chart(page, cell(8, 7), h.sidereal, "  Velor  ");
    draw_square_chart(page, cell(8, 40), h.navaamsam, "Navaamsam");
}

}  // namespace velor
