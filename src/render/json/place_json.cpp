/*
 * Appends one place to the text as a JSON object, writing the braces itself while a member writer
 * on the same output adds the members between them.
 */
#include "json/place_json.h"

#include "json/json_text.h"

namespace velor {

void append_place_json(std::string& text, const Place& place) {
    JsonOut out{text};
    out.push_back('{');
    JsonMembers m{out};
    m.text("name", place.name);
    m.text("ascii_name", place.ascii_name);
    // An empty division is written as null, so the key is present either way.
    if (place.division.empty()) {
        m.null("division");
    } else {
        m.text("division", place.division);
    }
    m.text("country", place.country);
    m.integer("population", place.population);
    m.number("latitude", place.latitude);
    m.number("longitude", place.longitude);
    m.text("zone", place.zone);
    m.integer("geonames_id", place.geonames_id);
    out.push_back('}');
}

}  // namespace velor
