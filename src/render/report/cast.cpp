#include "report/cast.h"

#include <new>
#include <type_traits>

#include "report/report_page.h"

namespace velor {

void cast_horoscope(Run& run) {
    // The record is computed into its place in the run instead of beside it
    // and then copied in (more than a kilobyte); a record owns nothing, so
    // the new one may simply take the old one's storage.
    static_assert(std::is_trivially_destructible_v<Horoscope>);
    ::new (static_cast<void*>(&run.horoscope))
        Horoscope(compute_horoscope(run.now, run.observer, run.ayanamsa));
    compose_report(run.page, run.horoscope);
}

}  // namespace velor
