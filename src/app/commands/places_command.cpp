/*
 * Answers a search of the built-in atlas with lines of text or a JSON array. The options are
 * checked first, then one of two searches runs, by name or by prefix. A bad text ends as a usage
 * error, while a search without matches goes through resolve_place, whose message becomes the
 * error output.
 */
#include "commands/places_command.h"

#include <string>

#include "commands/options.h"
#include "json/place_json.h"
#include "places/place_lookup.h"
#include "request/entries.h"

namespace velor {

CommandOutput run_places(const OptionValues& options) {
    const std::string* text = option_value(options, "text");
    if (text == nullptr || text->empty())
        return usage_error("places needs a place's name: velor places TEXT, such as "
                           "velor places Chennai");
    bool json = false;
    if (const std::string* format = option_value(options, "format")) {
        if (same_letters(*format, "json")) {
            json = true;
        } else if (!same_letters(*format, "text")) {
            return usage_error("--format " + quoted(*format) + ": expected text or json with places");
        }
    }
    const Atlas atlas = built_in_atlas();
    const bool prefix_wanted = has_option(options, "prefix");
    const PlaceMatches matches =
        prefix_wanted ? find_places_by_prefix(atlas, *text) : find_places(atlas, *text);
    const std::string prefix = "velor: places " + quoted(*text) + ": ";
    // The first 7 characters, "velor: ", are cut off, since the messages handed to usage_error
    // here go without the program's name.
    if (!matches.problem.empty()) return usage_error(prefix.substr(7) + matches.problem);
    // The problem was tested first, so an empty list here means a usable text that matched
    // nothing.
    if (matches.places.empty()) {
        CommandOutput output;
        output.err = resolution_message(prefix, resolve_place(atlas, *text));
        output.status = 2;
        return output;
    }
    CommandOutput output;
    if (json) output.out.push_back('[');
    for (std::size_t i = 0; i < matches.places.size(); ++i) {
        const Place& place = matches.places[i];
        if (json) {
            // The comma goes before each object but the first, so one match gives [x] and two give
            // [x,y].
            if (i > 0) output.out.push_back(',');
            append_place_json(output.out, place);
        } else {
            output.out += candidate_line(PlaceCandidate{place, written_place(atlas, place)}) + "\n";
        }
    }
    if (json) output.out += "]\n";
    return output;
}

}  // namespace velor
