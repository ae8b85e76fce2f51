/*
 * Builds the calendar by appending to one string: the header, one event for each festival that the
 * choice lets through, in the order of the days, then the footer. Free text is escaped first and
 * folded last, because the added backslashes count towards the line length. Event dates are plain
 * calendar dates with no zone; the stamp alone carries a time, and it is made once and shared by
 * all events.
 */
#include "ics/calendar_ics.h"

#include <cmath>
#include <cstdio>

#include "almanac/instant.h"
#include "base/angles.h"
#include "festivals/festival_rules.h"

namespace velor {
namespace {

std::string compact_date(CalendarTime d) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d", d.year, d.month, d.day);
    return text;
}

// Backslash, semicolon and comma escaped, as TEXT values ask.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == ';' || c == ',') out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

// The name in lower case letters and digits, words joined by hyphens.
std::string slug(const char* name) {
    // A run of other characters, bytes beyond ASCII included, becomes a single hyphen, and none is
    // put at the start: "Thai  Pongal" gives "thai-pongal". The result is part of the UID, so a
    // change here changes the identity of events already imported.
    std::string out;
    for (const char* p = name; *p != '\0'; ++p) {
        const char c = *p;
        if (c >= 'A' && c <= 'Z') out.push_back(static_cast<char>(c - 'A' + 'a'));
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out.push_back(c);
        else if (!out.empty() && out.back() != '-') out.push_back('-');
    }
    return out;
}

std::string stamp_text(std::int64_t unix_seconds) {
    // The Unix epoch, 1970-01-01 00:00 UT, is 25567.5 days after the
    // program's day 0 (the noon of 1899-12-31).
    constexpr std::int64_t unix_epoch_in_day_time = 25567LL * 86400 + 43200;
    const CalendarTime t = day_time_to_gregorian(day_time_of(unix_seconds + unix_epoch_in_day_time));
    char text[48];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

}  // namespace

std::string folded_ics_line(const std::string& line) {
    std::string out;
    std::size_t start = 0;
    std::size_t room = 75;
    while (line.size() - start > room) {
        // More than `room` octets remain, so line[cut] exists; it is the first octet of the next
        // piece, which is why it is the one tested below.
        std::size_t cut = start + room;
        // Not inside a UTF-8 sequence: step back over continuation bytes.
        while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        out += line.substr(start, cut - start) + "\r\n ";
        start = cut;
        // The space that opens a continuation counts towards its 75 octets, leaving 74 for text:
        // an ASCII line of 150 octets splits into 75, 74 and 1.
        room = 74;
    }
    out += line.substr(start) + "\r\n";
    return out;
}

std::string calendar_ics(const std::vector<AlmanacDay>& days, const AlmanacPlace& where,
                         FestivalChoice choice, const std::string& place_text,
                         std::int64_t stamp_unix_seconds) {
    char place_key[48];
    // Three decimals of a degree go into every UID, so places that agree to that precision share
    // their UIDs.
    std::snprintf(place_key, sizeof place_key, "%.3f_%.3f", rad_to_deg(where.place.longitude),
                  rad_to_deg(where.place.latitude));
    const std::string stamp = stamp_text(stamp_unix_seconds);
    std::string out = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//velor//calendar//EN\r\n"
                      "CALSCALE:GREGORIAN\r\n";
    out += folded_ics_line("X-WR-CALNAME:" + escaped("Tamil festivals, " + place_text));
    for (const AlmanacDay& d : days) {
        for (int f : d.festivals) {
            if (!festival_shown(f, choice)) continue;
            const char* name = festival_rules[static_cast<std::size_t>(f)].name;
            out += "BEGIN:VEVENT\r\n";
            out += folded_ics_line("UID:" + compact_date(d.date) + "-" + slug(name) + "-" +
                                   place_key + "@velor");
            // The stamp and date lines have a short fixed form, far below 75 octets, so they are
            // not folded.
            out += "DTSTAMP:" + stamp + "\r\n";
            out += "DTSTART;VALUE=DATE:" + compact_date(d.date) + "\r\n";
            // DTEND is exclusive: an event on 20260114 alone must end on 20260115.
            out += "DTEND;VALUE=DATE:" + compact_date(date_after(d.date, 1)) + "\r\n";
            out += folded_ics_line("SUMMARY:" + escaped(name));
            out += folded_ics_line("DESCRIPTION:" + escaped(std::string(name) + " at " + place_text));
            // A transparent event does not mark the day as busy in the user's calendar.
            out += "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
        }
    }
    out += "END:VCALENDAR\r\n";
    return out;
}

}  // namespace velor
