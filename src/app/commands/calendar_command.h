#pragma once
#include "commands/command_io.h"

namespace velor {

// `velor calendar YYYY[-MM]`: every day of the year or month at a place, as
// month grids (--format text, the default), a JSON array of days (json) or
// an iCalendar file of the festivals (ics). Options: period (the YYYY or
// YYYY-MM argument, year 0001 to 6000, month 01 to 12), longitude and
// latitude (both needed), zone (default UT; a named zone's offset at local
// noon of the first day stands for the run), format, festivals (all, the
// default, or major), ayanamsa (default lahiri), sunrise (hindu or visible).
// The ICS's DTSTAMP is SOURCE_DATE_EPOCH when set, else the clock.
CommandOutput run_calendar(const OptionValues& options);

}  // namespace velor
