/*
 * Builds a more helpful message for a zone text that was not recognised. A text shaped like an
 * abbreviation is looked up among the zones that use it; if that yields nothing, or the shape
 * differs, the text is tried as a place's name. An empty string travels up through the helpers as
 * "no hint", and only zone_hint adds the option and the quoted text.
 */
#include "commands/zone_hint.h"

#include <algorithm>

#include "calendar/gregorian.h"
#include "commands/options.h"
#include "places/place_lookup.h"
#include "zones/zone_abbreviations.h"
#include "zones/zone_readings.h"

namespace velor {
namespace {

// The form alone decides: "IST" passes and so does a short place name, while "Chennai" with 7
// letters does not.
bool abbreviation_form(std::string_view text) {
    if (text.size() < 2 || text.size() > 6) return false;
    for (const char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

// Three names come out as "A, B and C", two as "A and B".
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

std::string abbreviation_hint(std::string_view text, const CalendarTime* date,
                              std::string_view date_text) {
    std::vector<std::string> zones;
    std::string when;
    if (date != nullptr) {
        CalendarTime noon = *date;
        noon.hour = 12;
        noon.minute = 0;
        noon.second = 0;
        zones = zones_using_abbreviation(text, date_to_day_time(noon));
        when = "on " + std::string(date_text);
    } else {
        // One month in each half of the year catches both the standard and the summer
        // abbreviations, north or south of the equator; a zone found in both months is listed
        // once.
        for (const int month : {1, 7}) {
            CalendarTime noon;
            noon.year = 2000;
            noon.month = static_cast<std::int16_t>(month);
            noon.hour = 12;
            for (std::string& zone : zones_using_abbreviation(text, date_to_day_time(noon))) {
                if (std::find(zones.begin(), zones.end(), zone) == zones.end())
                    zones.push_back(std::move(zone));
            }
        }
        when = "in 2000";
    }
    // Empty sends zone_hint on to the place lookup, so a short place name still gets its chance.
    if (zones.empty()) return {};
    // At most 8 names are shown: 11 zones give 8 names and then "and 3 more".
    const std::size_t shown = zones.size() < 8 ? zones.size() : 8;
    std::vector<std::string> named(zones.begin(), zones.begin() + static_cast<long>(shown));
    if (zones.size() > shown) named.push_back(std::to_string(zones.size() - shown) + " more");
    return "an abbreviation, not a zone name; " + when + " " + std::string(text) + " is used by " +
           joined(named) + "; give a zone name such as " + zones[0] +
           ", or an offset such as +05:30";
}

std::string place_hint(std::string_view text) {
    // "Asia/New_Delhi" is looked up as "New Delhi": the region goes, and underscores become
    // spaces.
    const std::size_t slash = text.rfind('/');
    std::string name(slash == std::string_view::npos ? text : text.substr(slash + 1));
    for (char& c : name)
        if (c == '_') c = ' ';
    const PlaceResolution place = resolve_place(name);
    if (!place.found) return {};
    // Where the closest zone name is the place's own zone, the message of
    // the closest names already gives it first.
    const std::vector<std::string> closest = closest_zone_names(text, 1);
    if (!closest.empty() && closest[0] == place.place.zone) return {};
    return "unknown zone name; the place " + place_title(place.place) + " keeps the zone " +
           place.place.zone + ": give --zone " + place.place.zone + ", or --place " + quoted(name) +
           " for its coordinates too";
}

}  // namespace

std::string zone_hint(std::string_view text, const CalendarTime* date, std::string_view date_text) {
    std::string hint =
        abbreviation_form(text) ? abbreviation_hint(text, date, date_text) : std::string();
    if (hint.empty()) hint = place_hint(text);
    if (hint.empty()) return {};
    return "velor: --zone " + quoted(text) + ": " + hint;
}

}  // namespace velor
