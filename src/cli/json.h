#pragma once
#include <cstdio>
#include <string_view>

#include "cli/request.h"
#include "horoscope/horoscope.h"

namespace velor {

// A JSON string: quotation mark, reverse solidus and control characters
// escaped, every other byte as it stands (the texts are UTF-8).
void write_json_string(std::FILE* out, std::string_view text);

// A JSON number that reads back as the same double ("%.17g"); null for a
// value JSON cannot hold (infinite or not a number).
void write_json_number(std::FILE* out, double value);

// One horoscope as one JSON object on one line, without a line feed: the
// entries as given and as UT, the place, the DayTime, the Gregorian and
// Tamil dates, the thithi, the ayanamsa and the ten bodies in report order.
// Every value is read from the request and its computed horoscope.
void write_horoscope_json(std::FILE* out, const HoroscopeRequest& request, const Horoscope& horoscope);

}  // namespace velor
