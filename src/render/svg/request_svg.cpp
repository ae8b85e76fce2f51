/*
 * Turns a request into what its SVG document needs: the heading's fields, the document itself and
 * a file name for batch output. request_svg builds the heading afresh on each call and hands it
 * with the horoscope to horoscope_svg, while batch_svg_file_name works from the line number and
 * name alone.
 */
#include "svg/request_svg.h"

namespace velor {

SvgHeading request_svg_heading(const HoroscopeRequest& request) {
    SvgHeading heading;
    // Read as a C string, so the name ends at its first zero byte and must have one.
    heading.name = std::string_view(request.name.data());
    heading.local = request.local;
    heading.zone_minutes = request.zone_minutes;
    heading.longitude_degrees = request.longitude_degrees;
    heading.latitude_degrees = request.latitude_degrees;
    heading.ayanamsa_name = request.ayanamsa.name.data();
    heading.charts = request.chart.svg_charts;
    heading.script = request.chart.script;
    return heading;
}

std::string request_svg(const HoroscopeRequest& request, const Horoscope& horoscope,
                        ChartStyle style) {
    return horoscope_svg(horoscope, request_svg_heading(request), style);
}

std::string batch_svg_file_name(long line_number, std::string_view name) {
    constexpr std::size_t longest_name = 40;
    std::string safe;
    bool pending_gap = false;
    for (const char c : name) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!kept) {
            pending_gap = !safe.empty();
            continue;
        }
        if (pending_gap) safe.push_back('_');
        pending_gap = false;
        safe.push_back(c);
        if (safe.size() >= longest_name) break;
    }
    while (!safe.empty() && (safe.back() == '_' || safe.back() == '-')) safe.pop_back();
    char number[32];
    std::snprintf(number, sizeof number, "%04ld", line_number);
    return std::string(number) + (safe.empty() ? "" : "-" + safe) + ".svg";
}

}  // namespace velor
