#pragma once
#include "report/run.h"
#include "request/request.h"

namespace velor {

// The run the dialogue would have made from the UT entries, the angles and
// the name: a fresh run, its page cleared, the Observer formed with
// deg_to_rad, compose_header, then the request's record (cast_record)
// composed onto the page as cast_horoscope composes it. False when the
// banner line or the closing notice has been altered (the run is then
// unfinished).
bool cast_request(const HoroscopeRequest& request, Run& run);

// The page of a horoscope already cast for the request (by cast_record):
// the run cast_request makes, composed around that record instead of a new
// one. False when the banner line or the closing notice has been altered.
bool compose_request_page(const HoroscopeRequest& request, const Horoscope& horoscope, Run& run);

}  // namespace velor
