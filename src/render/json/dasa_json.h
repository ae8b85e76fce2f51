#pragma once
#include "request/dasa_request.h"
#include "json/json_text.h"

namespace velor {

// The members "dasa" (year_days, ayanamsa, balance, periods nested) and, when
// a date was asked, "dasa_at" (the running periods, mahadasa first), starts
// and ends as local ISO 8601 date-times with the zone's offset.
void append_dasa_json(JsonMembers& members, const DasaReading& reading, int zone_minutes);

}  // namespace velor
