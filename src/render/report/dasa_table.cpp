/*
 * Lays out a computed dasa as plain text: a heading block and a table with one row per period, or
 * a single line naming the periods running at an instant. Instants are first shifted to the zone
 * by local_date_time and then spelt by date_time_text. The rows come from a recursion over the
 * nested periods, and they share their column constants with the heading, which keeps the two
 * aligned.
 */
#include "report/dasa_table.h"

#include <cstdio>
#include <cstdlib>

#include "calendar/gregorian.h"
#include "dasa/dasa_lords.h"
#include "dasa/instants.h"
#include "reckoning/sign_names.h"
#include "zones/zone_readings.h"

namespace velor {
namespace {

// A date and time takes 19 characters, 20 with a minus, so a start at column 37 ends by 57, before
// the end column at 58, and a row ends by 78. There are three levels here and in level_titles, so
// depth must not exceed three.
constexpr int level_indent[] = {0, 10, 21};
constexpr int start_column = 37;
constexpr int end_column = 58;
constexpr const char* level_titles[] = {"Mahadasa", "Antardasa", "Pratyantardasa"};

const char* lord_name(int lord) { return dasa_lords[static_cast<std::size_t>(lord)].name; }

// Blanks up to the column, or one blank if the text already reaches it.
void pad_to(std::string& line, int column) {
    const auto at = static_cast<std::size_t>(column);
    if (line.size() < at) {
        line.resize(at, ' ');
    } else {
        line.push_back(' ');
    }
}

// Writes a period's row before the rows of its sub-periods, so each parent stands above its
// children; a period without sub-periods ends the recursion.
void append_rows(std::string& out, const std::vector<DasaPeriod>& periods, int level,
                 int zone_minutes) {
    for (const DasaPeriod& p : periods) {
        std::string line(static_cast<std::size_t>(level_indent[level]), ' ');
        line += lord_name(p.lord);
        pad_to(line, start_column);
        line += date_time_text(local_date_time(p.start, zone_minutes), ' ');
        pad_to(line, end_column);
        line += date_time_text(local_date_time(p.end, zone_minutes), ' ');
        out += line;
        out.push_back('\n');
        append_rows(out, p.periods, level + 1, zone_minutes);
    }
}

}  // namespace

CalendarTime local_date_time(DayTime t, int zone_minutes) {
    // Widened to 64 bits before the multiplication; 330 minutes add 19800 seconds.
    return day_time_to_gregorian(add_seconds(t, std::int64_t{zone_minutes} * 60));
}

std::string date_time_text(CalendarTime t, char separator) {
    char text[64];
    // The minus is written apart from the year because %04d would count it in the width: -44 would
    // give -044 instead of -0044.
    std::snprintf(text, sizeof text, "%s%04d-%02d-%02d%c%02d:%02d:%02d", t.year < 0 ? "-" : "",
                  std::abs(int{t.year}), t.month, t.day, separator, t.hour, t.minute, t.second);
    return text;
}

std::string zone_text(int zone_minutes) { return offset_text(zone_minutes * 60); }

std::string dasa_table_text(const Dasa& dasa, const char* ayanamsa, int zone_minutes) {
    char line[160];
    std::string out;
    std::snprintf(line, sizeof line,
                  "Vimshottari dasa: ayanamsa %s, year of %.10g days, local times at %s\n",
                  ayanamsa, dasa.year_days, zone_text(zone_minutes).c_str());
    out += line;
    const DasaBalance& b = dasa.balance;
    // The cast truncates, so a fraction of 0.999 shows as 99%.
    std::snprintf(line, sizeof line, "Moon in %s, %d%% run: the dasa of %s\n",
                  nakshatra_name(dasa.nakshatra), static_cast<int>(dasa.elapsed_fraction * 100),
                  lord_name(b.lord));
    out += line;
    std::snprintf(line, sizeof line,
                  "Balance at birth: %d years %d months %.2f days (%.2f days)\n", b.years,
                  b.months, b.days, b.total_days);
    out += line;
    out.push_back('\n');

    std::string heading;
    for (int level = 0; level < dasa.depth; ++level) {
        if (level > 0) pad_to(heading, level_indent[level]);
        heading += level_titles[level];
    }
    pad_to(heading, start_column);
    heading += "Start";
    pad_to(heading, end_column);
    heading += "End\n";
    out += heading;
    append_rows(out, dasa.periods, 0, zone_minutes);
    return out;
}

std::string dasa_at_text(const Dasa& dasa, const std::vector<DasaSpan>& running, DayTime at,
                         int zone_minutes) {
    std::string out = "Running at " + date_time_text(local_date_time(at, zone_minutes), ' ') + ":";
    if (running.empty()) {
        // The first period's start separates the two cases; the empty test must come first, since
        // front() needs an element.
        const bool before = dasa.periods.empty() || earlier(at, dasa.periods.front().start);
        out += before ? " none, before birth" : " none, after the last period";
    } else {
        for (std::size_t i = 0; i < running.size(); ++i) {
            out += i == 0 ? " " : " / ";
            out += lord_name(running[i].lord);
        }
    }
    out.push_back('\n');
    return out;
}

}  // namespace velor
