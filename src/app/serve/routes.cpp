/*
 * Holds the fixed table of API endpoints and answers lookups in it. Each row ties a path and a
 * method to the options allowed, the formats offered and a function to run; the small functions
 * bring the api_* commands to the one signature a row can store. The tables are constant, so the
 * pointers and spans handed out stay valid for the life of the program.
 */
#include "serve/routes.h"

#include <array>

#include "commands/option_table.h"
#include "serve/api_commands.h"

namespace velor {
namespace {

constexpr std::string_view json_type = "application/json";
constexpr std::string_view text_type = "text/plain; charset=utf-8";

// The order within a format list matters: the first entry is the answer when the query names no
// format, so putting printer ahead of page would change the default bytes of /api/v1/page.
constexpr ApiFormat horoscope_formats_[] = {{"json", json_type}};
constexpr ApiFormat svg_formats[] = {{"svg", "image/svg+xml"}};
constexpr ApiFormat page_formats[] = {{"page", text_type}, {"printer", "application/octet-stream"}};
constexpr ApiFormat dasa_formats[] = {{"dasa", text_type}};
constexpr ApiFormat panchangam_formats_[] = {{"json", json_type}, {"text", text_type}};
constexpr ApiFormat json_only[] = {{"json", json_type}};
constexpr ApiFormat match_formats[] = {
    {"json", json_type}, {"text", text_type}, {"svg", "image/svg+xml"}};
constexpr ApiFormat calendar_formats[] = {
    {"json", json_type}, {"text", text_type}, {"ics", "text/calendar; charset=utf-8"}};

CommandOutput horoscope(const OptionValues& options, std::string_view) { return api_horoscope(options); }
CommandOutput panchangam(const OptionValues& options, std::string_view) { return api_panchangam(options); }
CommandOutput calendar(const OptionValues& options, std::string_view) { return api_calendar(options); }
CommandOutput batch(const OptionValues& options, std::string_view body) { return api_batch(options, body); }
CommandOutput match(const OptionValues& options, std::string_view) { return api_match(options); }
CommandOutput places(const OptionValues& options, std::string_view) { return api_places(options); }

// Paths must differ, since the lookup stops at the first match.
constexpr ApiRoute routes[] = {
    {"/api/v1/horoscope", "GET", for_horoscope, horoscope_formats_, horoscope,
     "one horoscope as JSON, the bytes of velor --format json"},
    {"/api/v1/svg", "GET", for_horoscope, svg_formats, horoscope,
     "the horoscope's charts as one SVG document, the bytes of velor --format svg"},
    {"/api/v1/page", "GET", for_horoscope, page_formats, horoscope,
     "the 60 x 80 page as text lines, the bytes of velor --format page"},
    {"/api/v1/dasa", "GET", for_horoscope, dasa_formats, horoscope,
     "the dasa table, the bytes of velor --format dasa"},
    {"/api/v1/panchangam", "GET", for_panchangam, panchangam_formats_, panchangam,
     "the almanac of a day, the bytes of velor --panchangam"},
    {"/api/v1/places", "GET", for_places, json_only, places,
     "the atlas's places of a name (q), the most populous first, the bytes of velor places "
     "TEXT --format json",
     "q", "text"},
    {"/api/v1/match", "GET", for_match, match_formats, match,
     "the matching of two births, the bytes of velor match"},
    {"/api/v1/calendar", "GET", for_calendar, calendar_formats, calendar,
     "a month's calendar, the bytes of velor calendar"},
    {"/api/v1/batch", "POST", for_batch, {}, batch,
     "one horoscope per line of the body, the bytes of velor --batch -"},
};

// These are option names, not paths: svg is refused as an option while /api/v1/svg is served. The
// array's size must match the list; a larger one would leave empty names at its end, and an empty
// option name would then count as refused.
constexpr std::array<std::string_view, 14> refused = {
    "print", "svg",  "svg-dir", "batch", "jobs", "help", "version", "panchangam",
    "host",  "port", "threads", "quiet", "cors", "max-connections"};

}  // namespace

std::span<const ApiRoute> api_routes() { return routes; }

// Compares the path alone, byte for byte, so a trailing slash finds nothing and /api/v1/batch is
// found for a GET as well; checking the method is left to the caller.
const ApiRoute* find_api_route(std::string_view path) {
    for (const ApiRoute& route : routes)
        if (route.path == path) return &route;
    return nullptr;
}

bool refused_by_service(std::string_view option) {
    for (std::string_view name : refused)
        if (name == option) return true;
    return false;
}

}  // namespace velor
