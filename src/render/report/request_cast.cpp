#include "report/request_cast.h"

#include "report/cast.h"
#include "report/header.h"
#include "report/notice.h"
#include "report/page.h"

namespace velor {

bool cast_request(const HoroscopeRequest& request, Run& run) {
    run = Run{};
    clear_page(run.page, page_rows);
    run.entered = request.ut;
    run.observer = request_place(request);
    run.subject_name = request.name;
    run.ayanamsa = request.ayanamsa;
    compose_header(run);
    if (!texts_unaltered(banner_line, closing_notice)) return false;
    cast_horoscope(run);
    return texts_unaltered(banner_line, closing_notice);
}

}  // namespace velor
