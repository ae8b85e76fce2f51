/*
 * Writes almanac days as month grids in plain text, with a list of festivals under each.
 * append_calendar_text splits the days into runs of one month, and append_month lays each run out
 * in weeks of three-line cells, then names the festivals that the choice shows. Cells are filled
 * in the order of the days, so the days must be consecutive and in date order.
 */
#include "text/calendar_text.h"

#include <array>
#include <cstdio>

#include "calendar/tamil.h"
#include "festivals/festival_rules.h"
#include "reckoning/sign_names.h"

namespace velor {
namespace {

// Seven cells make 77 columns. The names in weekday_heads are spaced to the same 11 columns, so
// the two must change together.
constexpr int cell_width = 11;
constexpr const char* month_names[] = {"January", "February", "March",     "April",
                                       "May",     "June",     "July",      "August",
                                       "September", "October", "November", "December"};
constexpr const char* weekday_abbreviations[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* weekday_heads = "Sun        Mon        Tue        Wed        Thu        Fri        Sat";

// resize cuts as well as pads, so a long text cannot push the later cells of its line out of
// column. It counts bytes, which are columns only for ASCII.
std::string padded(std::string text) {
    text.resize(cell_width, ' ');
    return text;
}

std::string thithi_mark(int thithi) {
    if (thithi == 15) return "P";
    if (thithi == 30) return "A";
    // The second half of the thithis is counted from 1 again: 8 gives S8 and 23 gives K8.
    return (thithi < 15 ? "S" : "K") + std::to_string(thithi < 15 ? thithi : thithi - 15);
}

// The three lines of a day's cell.
std::array<std::string, 3> cell(const AlmanacDay& d, FestivalChoice choice) {
    bool marked = false;
    for (int f : d.festivals) marked = marked || festival_shown(f, choice);
    std::string tamil = tamil_month_names[static_cast<std::size_t>(d.tamil.month - 1)];
    tamil = tamil.substr(0, 5) + " " + std::to_string(d.tamil.day);
    // The almanac counts nakshatras from 1, the spelling table from 0.
    std::string star(nakshatra_spelling(d.nakshatra - 1));
    while (!star.empty() && star.back() == ' ') star.pop_back();
    return {padded(std::to_string(d.date.day) + (marked ? "*" : "")), padded(tamil),
            padded(thithi_mark(d.thithi) + " " + star.substr(0, 6))};
}

void trim_and_end(std::string& out, std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
}

// Needs from < to, since the first day gives the heading and the starting column.
void append_month(std::string& out, const std::vector<AlmanacDay>& days, std::size_t from,
                  std::size_t to, FestivalChoice choice) {
    const CalendarTime first = days[from].date;
    out += std::string(month_names[first.month - 1]) + " " + std::to_string(first.year) + "\n";
    out += std::string(weekday_heads) + "\n";
    std::size_t i = from;
    // A run that starts on weekday 3 leaves three cells blank and puts its first day in the
    // fourth; this holds for a run that starts in mid-month too.
    int column = first.weekday;
    while (i < to) {
        std::array<std::string, 3> lines;
        for (int c = 0; c < 7; ++c) {
            const bool here = i < to && (c >= column);
            const std::array<std::string, 3> cells =
                here ? cell(days[i], choice) : std::array<std::string, 3>{padded(""), padded(""), padded("")};
            for (std::size_t k = 0; k < 3; ++k) lines[k] += cells[k];
            if (here) ++i;
        }
        // Only the first week is offset; later ones start on Sunday.
        column = 0;
        for (const std::string& line : lines) trim_and_end(out, line);
    }
    bool any = false;
    for (std::size_t k = from; k < to; ++k) {
        std::string names;
        for (int f : days[k].festivals) {
            if (!festival_shown(f, choice)) continue;
            if (!names.empty()) names += ", ";
            names += festival_rules[static_cast<std::size_t>(f)].name;
        }
        if (names.empty()) continue;
        // The blank line waits for the first festival shown, so a month without one gets no gap
        // for an empty list.
        if (!any) out += "\n";
        any = true;
        char date[16];
        std::snprintf(date, sizeof date, "%3d %s  ", days[k].date.day,
                      weekday_abbreviations[days[k].date.weekday]);
        // Wrapped under the names' column.
        std::string line = date;
        // The date takes nine columns, and lines that carry on are indented by as many.
        const std::size_t indent = line.size();
        std::size_t start = 0;
        while (start < names.size()) {
            std::size_t end = names.size();
            if (indent + end - start > 79) {
                end = names.rfind(", ", start + 79 - indent);
                // The comma stays on the line it ends. If none lies beyond start, the names are
                // cut at the width instead, which also keeps start moving so that the loop ends.
                end = end == std::string::npos || end <= start ? start + 79 - indent : end + 1;
            }
            line += names.substr(start, end - start);
            trim_and_end(out, line);
            line = std::string(indent, ' ');
            start = end;
            while (start < names.size() && names[start] == ' ') ++start;
        }
    }
    out += "\n";
}

}  // namespace

void append_calendar_text(std::string& out, const std::vector<AlmanacDay>& days,
                          FestivalChoice choice, const std::string& heading) {
    out += heading;
    out += "Each day: its date (* a festival), Tamil date, thithi at sunrise (S shukla,\n"
           "K krishna, P Pournami, A Amavasai) and nakshatra at sunrise\n\n";
    std::size_t from = 0;
    while (from < days.size()) {
        // The first comparison is of a day with itself, so a run holds at least one day and the
        // outer loop advances.
        std::size_t to = from;
        while (to < days.size() && days[to].date.month == days[from].date.month &&
               days[to].date.year == days[from].date.year)
            ++to;
        append_month(out, days, from, to, choice);
        from = to;
    }
}

}  // namespace velor
