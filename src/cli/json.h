#pragma once
#include <cstdio>
#include <string>

#include "cli/request.h"
#include "horoscope/horoscope.h"

namespace velor {

// One horoscope as one JSON object on one line, without a line feed: the
// entries as given and as UT, the place, the DayTime, the Gregorian and
// Tamil dates, the thithi, the ayanamsa and the ten bodies in report order.
// Every value is read from the request and its computed horoscope.
void append_horoscope_json(std::string& out, const HoroscopeRequest& request,
                           const Horoscope& horoscope);

// The same object written to a stream in one piece.
void write_horoscope_json(std::FILE* out, const HoroscopeRequest& request,
                          const Horoscope& horoscope);

}  // namespace velor
