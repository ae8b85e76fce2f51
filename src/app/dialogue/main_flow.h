#pragma once
#include "reckoning/ayanamsa_choice.h"
#include "zones/zone_choice.h"

namespace velor {

// The whole run of the program on standard input and output: title,
// dialogue, confirmation, computation and the report loop, until the user
// quits or input ends. Returns the exit status: 0 after the closing notice,
// 1 when the banner line or the notice has been altered.
int run_program();

// The same run with the date and time asked as the local clock time in zone
// (the instructions name it); the instant cast is the UT one. A local time
// that the zone's clock shows twice or never, with no fold chosen, is asked
// again after a one-line explanation.
int run_program(const ZoneChoice& zone);

// The same in a zone (nullptr: the time asked in UT) and with the horoscope
// cast in the zodiac given.
int run_program(const ZoneChoice* zone, const AyanamsaChoice& ayanamsa);

// The run in local time by place (velor --local): the birth place asked by
// name first (several places of it, or the closest names of an unknown one,
// listed numbered to choose from), then the date and time on that place's
// clock, the longitude and latitude with the place's as their defaults, and
// the name; the confirmation shows the local time, its zone and the place
// under the UT rows. fold reads a local time the clock shows twice or
// never; with none such a time is asked again. The cast and the report are
// the UT instant's, as in run_program.
int run_program_local(Fold fold, const AyanamsaChoice& ayanamsa);

}  // namespace velor
