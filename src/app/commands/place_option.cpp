/*
 * Fills a request's coordinates and zone from a place's name. apply_place_option resolves the text
 * and hands the place found to set_request_place, which writes the entries not given beside it and
 * then records the place. A problem comes back as text, and the place is recorded only when there
 * was none.
 */
#include "commands/place_option.h"

#include "commands/options.h"
#include "places/place_lookup.h"
#include "request/entries.h"

namespace velor {

std::string set_request_place(const Place& place, PlaceOverrides given, HoroscopeRequest& request) {
    if (!given.longitude) request.longitude_degrees = place.longitude;
    if (!given.latitude) request.latitude_degrees = place.latitude;
    if (!given.zone) {
        // The coordinates are written by now, so a zone name that fails to parse leaves the
        // request partly changed.
        const ZoneParse zone = parse_zone_choice(place.zone);
        if (!zone.problem.empty()) return "its zone " + quoted(place.zone) + ": " + zone.problem;
        // Assigning the parsed zone replaces its fold too, so the request's own fold is kept
        // across it.
        const Fold fold = request.zone.fold;
        request.zone = zone.value;
        request.zone.fold = fold;
        request.zone_minutes = zone.value.offset_minutes;
    }
    request.atlas_place = AtlasPlaceTaken{place.geonames_id, place.name, place.division,
                                          place.country, place.zone};
    return {};
}

std::string apply_place_option(std::string_view text, PlaceOverrides given,
                               HoroscopeRequest& request, std::string& note,
                               std::string_view option) {
    const std::string prefix = "velor: --" + std::string(option) + " " + quoted(text) + ": ";
    const PlaceResolution resolution = resolve_place(text);
    if (!resolution.found) {
        std::string message = resolution_message(prefix, resolution);
        message.pop_back();  // the caller ends the message
        return message;
    }
    if (const std::string problem = set_request_place(resolution.place, given, request);
        !problem.empty())
        return prefix + problem;
    // Without a note from the lookup, the caller's string keeps what it held.
    if (!resolution.note.empty()) note = prefix + resolution.note;
    return {};
}

}  // namespace velor
