#pragma once
#include "horoscope/horoscope.h"
#include "json/json_text.h"
#include "request/chart_request.h"

namespace velor {

// A body's "pada" (1 to 4 of its nakshatra), "speed_degrees_per_day",
// "retrograde" and "combust" members, from the record.
void append_body_motion_json(JsonMembers& body, const Horoscope& horoscope, int slot);

// "panchang": the almanac at the birth instant (birth_panchang, in the
// zodiac birth_panchang_zodiac gives), {thithi: {number, name, paksham},
// nakshatra: {number, name, pada}, yoga: {number, name}, karana: {number,
// name}, vara: {number (0 Sunday), name}, sunrise, sunset}, the two times
// local ISO text in the zone of the entries, or null.
// The names are in the script asked for; the yoga's and karana's in Latin
// letters always.
void append_birth_panchang_json(JsonMembers& m, const Horoscope& horoscope, int zone_minutes,
                                NameScript script = NameScript::latin);

// "vargas": for each chart of the list, in table order, "DN": {name, rule,
// signs: {BODY_CODE: 1 to 12}} with the bodies in report order.
void append_vargas_json(JsonMembers& m, const Horoscope& horoscope, const VargaList& list);

// "conventions": the node, the orbs of combustion, the divisional charts'
// school and the panchang's zodiac, in words; under the Tamil script also
// "script", what it covers.
void append_conventions_json(JsonMembers& m, const Horoscope& horoscope,
                             NameScript script = NameScript::latin);

}  // namespace velor
