#pragma once
#include <string>
#include <string_view>

#include "calendar/calendar_types.h"

namespace velor {

// The message for a --zone text that names no zone, when a better one than
// the closest zone names can be given; empty otherwise. An abbreviation
// (two to six letters, "IST"): the zones that use it at local noon of the
// date (taken as UT), or when no date is given in January and July of 2000.
// A place's name, alone or after a region ("Chennai", "Asia/Chennai",
// "Bombay"): the zone of the place the atlas takes it for, unless that zone
// is the closest zone name ("Asia/Kolkatta" keeps its message). The message is
// "velor: --zone 'TEXT': ..." without a line feed. date_text: the date as
// given, which the message repeats.
std::string zone_hint(std::string_view text, const CalendarTime* date, std::string_view date_text);

}  // namespace velor
