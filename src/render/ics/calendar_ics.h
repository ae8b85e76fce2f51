#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "festivals/almanac_days.h"
#include "festivals/festival_rules.h"

namespace velor {

// The festivals of the days as an iCalendar (RFC 5545) calendar: VERSION
// 2.0, a PRODID, CRLF line ends, lines folded at 75 octets; one all-day
// VEVENT per festival or vratha day, DTSTART the date, DTEND the next date,
// SUMMARY its name, DESCRIPTION the place (`place_text`), UID made of the
// date, the name and the place's degrees alone (the same in every run and
// release), DTSTAMP the given UT instant (Unix seconds, SOURCE_DATE_EPOCH's
// form).
std::string calendar_ics(const std::vector<AlmanacDay>& days, const AlmanacPlace& where,
                         FestivalChoice choice, const std::string& place_text,
                         std::int64_t stamp_unix_seconds);

// A line folded as RFC 5545 asks: pieces of at most 75 octets (not cutting a
// UTF-8 sequence), each continuation after CRLF and one space; with its CRLF.
std::string folded_ics_line(const std::string& line);

}  // namespace velor
