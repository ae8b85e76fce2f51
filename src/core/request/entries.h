#pragma once
#include <string>
#include <string_view>

#include "calendar/calendar_types.h"
#include "zones/zone_choice.h"

namespace velor {

// The longest name of a person or subject, in bytes.
inline constexpr int subject_name_width = 58;

// What a command-line entry parser gives: the value, or the problem with the
// text, a fixed sentence that names the accepted form or range.
template <class T>
struct EntryParse {
    T value{};
    const char* problem = nullptr;  // nullptr when the text was accepted
};

// Bounds of the dialogue, which the command line keeps.
inline constexpr int lowest_year = -6000;
inline constexpr int highest_year = 6000;

// "YYYY-MM-DD", a leading "-" for years before the era in the dialogue's
// numbering (-0044-03-15 is 44 BC; 0000 is taken as 1 BC as the dialogue
// takes 0): year -6000 to 6000 in exactly four digits, month and day in one
// or two digits; the day must exist in that month of the proleptic Gregorian
// calendar. Only year, month and day are set; second 30 as the dialogue sets
// it.
EntryParse<CalendarTime> parse_date(std::string_view text);

// The same form with any four-digit year, -9999 to 9999: a date asked of the
// dasa, whose periods run on past the years of a birth.
EntryParse<CalendarTime> parse_date_any_year(std::string_view text);

// "HH:MM" (hour and minute in one or two digits), hour 0 to 23, minute 0 to
// 59, into the hour and minute of date, its second kept; or "HH:MM:SS", the
// second in two digits, 00 to 59, into the second too.
EntryParse<CalendarTime> parse_time(std::string_view text, CalendarTime date);

// "+HH:MM", "+H:MM", "+HHMM" or "+HH" (or with "-"), the offset of local
// time from UT, -12:00 to +14:00, in minutes.
EntryParse<int> parse_zone(std::string_view text);

// The longest zone name taken, in bytes (the database's longest is 32).
inline constexpr std::size_t zone_name_limit = 64;

// A zone as --zone and the batch take it: a fixed offset (parse_zone), LMT
// (in any case), or a database zone name (in any case where that names one
// zone). The problem names the closest names of an unknown one; a name longer
// than zone_name_limit is refused before any search.
struct ZoneParse {
    ZoneChoice value{};
    std::string problem;  // empty when the text was accepted
};
ZoneParse parse_zone_choice(std::string_view text);

// "earlier" or "later", in any case.
EntryParse<Fold> parse_fold(std::string_view text);

// Whether text is lower_case written in any case.
bool same_letters(std::string_view text, std::string_view lower_case);

// An angle in degrees, "D:M" or "D:M:S" (a leading sign for the whole angle,
// minutes and seconds 0 to 59) or decimal "D.ddd" (digits, a point, digits;
// no exponent), with either a sign or a trailing letter in either case (E or
// W for the longitude, N or S for the latitude; W and S negative): the
// longitude within -180 to 180, the latitude within -90 to 90. The D:M form
// is counted in whole minutes of arc over 60.0, as the dialogue counts it, so
// that the same degrees and minutes give the same double; D:M:S in whole
// seconds of arc over 3600.0.
EntryParse<double> parse_longitude(std::string_view text);
EntryParse<double> parse_latitude(std::string_view text);

// The problem with a name, or nullptr: at most 58 bytes of valid UTF-8 with
// no control characters and no noncharacters (U+FFFE and U+FFFF, which XML
// refuses, U+FDD0 to U+FDEF, U+1FFFE, U+1FFFF and so on to U+10FFFF). The
// length is checked first, so the work is bounded whatever the text's length.
const char* name_problem(std::string_view text);

}  // namespace velor
