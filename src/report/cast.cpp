/*
 * Computes the run's horoscope first, since the report page is composed from it.
 */
#include "report/cast.h"

#include "report/report_page.h"

namespace velor {

void cast_horoscope(Run& run) {
    run.horoscope = compute_horoscope(run.now, run.observer, run.ayanamsa);
    compose_report(run.page, run.horoscope);
}

}  // namespace velor
