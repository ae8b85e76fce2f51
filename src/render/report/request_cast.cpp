/*
 * Builds a run's header and report page from a request, around a horoscope cast here or one the
 * caller already has.
 */
#include "report/request_cast.h"

#include "report/header.h"
#include "report/notice.h"
#include "report/page.h"
#include "report/report_page.h"

namespace velor {

bool cast_request(const HoroscopeRequest& request, Run& run) {
    return compose_request_page(request, cast_record(request), run);
}

bool compose_request_page(const HoroscopeRequest& request, const Horoscope& horoscope, Run& run) {
    run = Run{};
    clear_page(run.page, page_rows);
    run.entered = request.ut;
    run.observer = request_place(request);
    run.subject_name = request.name;
    run.ayanamsa = request.ayanamsa;
    compose_header(run);
    // Checked before the report and again after it; a failure here leaves run.horoscope at the
    // default the reset gave it.
    if (!texts_unaltered(banner_line, closing_notice)) return false;
    run.horoscope = horoscope;
    compose_report(run.page, run.horoscope);
    return texts_unaltered(banner_line, closing_notice);
}

}  // namespace velor
