#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "almanac/birth_panchang.h"
#include "almanac/tamil_almanac.h"
#include "request/dasa_request.h"
#include "request/request.h"
#include "horoscope/horoscope.h"
#include "json/json_text.h"

namespace velor {

// One horoscope as one JSON object on one line, without a line feed: the
// entries as given and as UT, the place, the DayTime, the Gregorian and
// Tamil dates (the arithmetic one and the almanac's), the thithi, the
// ayanamsa's name and value and the ten bodies in report order. Every value
// is read from the request, its computed horoscope and its almanac date. A zone
// given by name or as LMT adds "zone" after "ut": its name, abbreviation
// (null for a numeric one), offset "+HH:MM[:SS]", offset_seconds and
// ut_instant "YYYY-MM-DDTHH:MM:SSZ". With a dasa reading, its members follow
// the bodies (see append_dasa_json).
void append_horoscope_json(std::string& out, const HoroscopeRequest& request,
                           const Horoscope& horoscope, const TamilAlmanacDate& almanac,
                           const DasaReading* dasa = nullptr);

// The same with the horoscope's birth panchang (horoscope_birth_panchang)
// given, for a caller that writes it elsewhere too.
void append_horoscope_json(std::string& out, const HoroscopeRequest& request,
                           const Horoscope& horoscope, const TamilAlmanacDate& almanac,
                           const BirthPanchang& panchang, const DasaReading* dasa = nullptr);

// The same object for line `line` of a batch: "line" its first member.
void append_batch_horoscope_json(std::string& out, long line, const HoroscopeRequest& request,
                                 const Horoscope& horoscope, const TamilAlmanacDate& almanac);

// The same with the birth panchang given.
void append_batch_horoscope_json(std::string& out, long line, const HoroscopeRequest& request,
                                 const Horoscope& horoscope, const TamilAlmanacDate& almanac,
                                 const BirthPanchang& panchang);

// The atlas place a request's place came from, as members of the place
// object being written: name, division (null when unknown), country,
// geonames_id and zone.
void append_atlas_place(JsonMembers& p, const AtlasPlaceTaken& place);

// What a bad batch line gives instead: {"line": N, "error": "..."}.
void append_batch_error_json(std::string& out, long line, std::string_view message);

// The same object written to a stream in one piece.
void write_horoscope_json(std::FILE* out, const HoroscopeRequest& request,
                          const Horoscope& horoscope, const TamilAlmanacDate& almanac,
                          const DasaReading* dasa = nullptr);

}  // namespace velor
