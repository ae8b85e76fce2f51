#pragma once
#include <string>

#include "dasa/vimshottari.h"
#include "horoscope/horoscope.h"
#include "request/request.h"

namespace velor {

// The horoscope as a text report without the page, in lines of at most 80
// columns, each ending in a line feed: a heading (name, local and UT
// instant, place, zodiac and node); one line per body in report order with
// its sidereal longitude (degrees, minutes and seconds, truncated), sign,
// nakshatra and pada, navaamsam sign, speed in degrees a day, and R
// (retrograde, the five planets only) and C (combust); the birth's panchang
// (birth_panchang); the dasa's balance at birth from `dasa`; and, when the
// request lists divisional charts (--vargas), one line per body with its
// sign in each, numbered 1 (Mesham) to 12 (Meenam). The names are in Latin
// letters whatever the request's script.
std::string horoscope_table_text(const HoroscopeRequest& request, const Horoscope& horoscope,
                                 const Dasa& dasa);

}  // namespace velor
