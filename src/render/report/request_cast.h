#pragma once
#include "report/run.h"
#include "request/request.h"

namespace velor {

// The run the dialogue would have made from the UT entries, the angles and
// the name: a fresh run, its page cleared, the Observer formed with
// deg_to_rad, then compose_header and cast_horoscope. False when the banner
// line or the closing notice has been altered (the run is then unfinished).
bool cast_request(const HoroscopeRequest& request, Run& run);

}  // namespace velor
