/*
 * Turns a place text into places of the atlas, and words the answer when the text settles on none.
 * The text is checked, split at its commas and turned into keys; the name's key selects places,
 * the qualifiers' keys sift them, and what is left is ordered by population. resolve_place rests
 * on that order, as it weighs the first place against the second alone. For the candidates it
 * offers, written_place tries its forms on find_places itself, so find_places must not come to
 * depend on either of them.
 */
#include "places/place_lookup.h"

#include <algorithm>
#include <charconv>

#include "base/utf8.h"
#include "places/closest_names.h"
#include "places/name_key.h"

namespace velor {
namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

// Each step moves on by the length utf8_sequence reports, so a length of 0 has to end the loop, or
// at would stand still.
bool well_formed(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        std::uint32_t code = 0;
        const std::size_t length = utf8_sequence(text, at, code);
        if (length == 0 || code < 0x20 || code == 0x7F) return false;
        at += length;
    }
    return true;
}

// The text split at its commas, each part without blanks at its ends.
std::vector<std::string_view> parts_of(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t comma = text.find(',');
        // With no comma left, find gives npos and substr takes the whole rest, so the result has
        // at least one part and parts[0] can be read unchecked. "Chennai,,IN" gives three parts,
        // the middle one empty.
        parts.push_back(trimmed(text.substr(0, comma)));
        if (comma == std::string_view::npos) return parts;
        text.remove_prefix(comma + 1);
    }
}

// A strict order, as std::sort and std::upper_bound require. The lower id breaks a tie in
// population, which keeps the result the same from run to run.
bool more_populous(const Place& a, const Place& b) {
    if (a.population != b.population) return a.population > b.population;
    return a.geonames_id < b.geonames_id;
}

// Whether the place lies in what the qualifier's key names: its country
// code or its division's name.
bool fits(const Atlas& atlas, const Place& place, std::string_view qualifier_key) {
    if (qualifier_key.size() == 2 && place.country.size() == 2 &&
        name_key(atlas, place.country) == qualifier_key)
        return true;
    // Without the empty test, an unknown division could match an empty qualifier, as in
    // "Chennai,".
    return !place.division.empty() && name_key(atlas, place.division) == qualifier_key;
}

// "geonames:ID": the id, or 0 when the text is not of that form.
long geonames_id_of(std::string_view text) {
    constexpr std::string_view prefix = "geonames:";
    if (text.size() <= prefix.size() || text.substr(0, prefix.size()) != prefix) return 0;
    long id = 0;
    const std::string_view digits = text.substr(prefix.size());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // from_chars takes a minus sign and stops at the first character that is no digit, hence the
    // tests of id and end: "geonames:-5" and "geonames:12x" both give 0, as does a number too
    // large for long.
    return error == std::errc() && end == digits.data() + digits.size() && id > 0 ? id : 0;
}

std::string people(long population) { return std::to_string(population); }

// Whether the first place is taken over the second.
bool leads(const Place& first, const Place& second) {
    // Two places of population 0 would pass the second test (0 >= 20 * 0), so the first must have
    // people. With a lead of 20, 2000000 is taken over 100000, and 1999999 is not.
    return first.population > 0 && first.population >= place_population_lead * second.population;
}

}  // namespace

// Tries the forms in turn through find_places and returns the first that gives this place and no
// other. The population lead plays no part here, so a large city with a tiny namesake still needs
// a qualifier.
std::string written_place(const Atlas& atlas, const Place& place) {
    // A comma inside the name would be read as the start of a qualifier, so such a place goes
    // straight to its id.
    if (place.name.find(',') == std::string::npos) {
        std::vector<std::string> forms = {place.name, place.name + ", " + place.country};
        if (!place.division.empty()) {
            forms.push_back(place.name + ", " + place.division);
            forms.push_back(place.name + ", " + place.division + ", " + place.country);
        }
        for (const std::string& form : forms) {
            const PlaceMatches matches = find_places(atlas, form);
            if (matches.places.size() == 1 && matches.places[0].geonames_id == place.geonames_id)
                return form;
        }
    }
    return "geonames:" + std::to_string(place.geonames_id);
}

namespace {

std::vector<PlaceCandidate> candidates_of(const Atlas& atlas, const std::vector<Place>& places) {
    std::vector<PlaceCandidate> candidates;
    for (const Place& place : places) {
        if (candidates.size() == place_candidates_shown) break;
        candidates.push_back(PlaceCandidate{place, written_place(atlas, place)});
    }
    return candidates;
}

// The note for a place taken over the others of its name.
std::string taken_note(const std::vector<Place>& places) {
    std::string note = "taken as " + place_title(places[0]) + " (population " +
                       people(places[0].population) + ", GeoNames " +
                       std::to_string(places[0].geonames_id) + "), the most populous of " +
                       std::to_string(places.size()) + " places of that name; the others: ";
    for (std::size_t i = 1; i < places.size() && i <= place_candidates_shown; ++i) {
        if (i > 1) note += "; ";
        note += place_title(places[i]) + " (" + people(places[i].population) + ")";
    }
    // The place taken and the eight listed come off the total: 12 places list 8 others and end in
    // "and 3 more", while 9 places list 8 and add nothing.
    if (places.size() > place_candidates_shown + 1)
        note += "; and " + std::to_string(places.size() - place_candidates_shown - 1) + " more";
    return note;
}

}  // namespace

namespace {

// What is wrong with a place text itself, or empty.
std::string text_problem(std::string_view text) {
    if (text.size() > place_text_limit) return "longer than " + std::to_string(place_text_limit) + " bytes";
    if (!well_formed(text)) return "not UTF-8 text without control characters";
    return {};
}

constexpr std::string_view no_name_problem =
    "expected a place's name, such as Chennai, Chennai, IN or Chennai, Tamil Nadu";

// The keys of the qualifiers after the name.
std::vector<std::string> qualifier_keys(const Atlas& atlas, const std::vector<std::string_view>& parts) {
    std::vector<std::string> qualifiers;
    for (std::size_t i = 1; i < parts.size(); ++i) qualifiers.push_back(name_key(atlas, parts[i]));
    return qualifiers;
}

bool fits_all(const Atlas& atlas, const Place& place, const std::vector<std::string>& qualifiers) {
    // True for an empty list, so a bare name keeps its places. A qualifier is tried as country and
    // as division, so "Springfield, US, Illinois" fits as well as the other order.
    return std::all_of(qualifiers.begin(), qualifiers.end(),
                       [&](const std::string& q) { return fits(atlas, place, q); });
}

// The id of a names line, KEY TAB ID; 0 when it has none.
long id_of_name_line(std::string_view line) {
    const std::size_t tab = line.rfind('\t');
    long id = 0;
    if (tab == std::string_view::npos) return 0;
    const auto [end, error] = std::from_chars(line.data() + tab + 1, line.data() + line.size(), id);
    return error == std::errc() && end == line.data() + line.size() ? id : 0;
}

}  // namespace

PlaceMatches find_places(const Atlas& atlas, std::string_view text) {
    PlaceMatches matches;
    matches.problem = text_problem(text);
    if (!matches.problem.empty()) return matches;
    const std::vector<std::string_view> parts = parts_of(text);
    // An id has to stand alone: "geonames:5, IN" has two parts and goes on as a name.
    if (const long id = geonames_id_of(parts[0]); id != 0 && parts.size() == 1) {
        Place place;
        // An id the atlas lacks leaves both places and problem empty, so an empty problem does not
        // mean that a place was found.
        if (place_by_id(atlas, id, place)) matches.places.push_back(place);
        return matches;
    }
    const std::string key = name_key(atlas, parts[0]);
    if (key.empty()) {
        matches.problem = no_name_problem;
        return matches;
    }
    const std::vector<std::string> qualifiers = qualifier_keys(atlas, parts);
    for (const long id : ids_with_key(atlas, key)) {
        Place place;
        if (!place_by_id(atlas, id, place)) continue;
        (fits_all(atlas, place, qualifiers) ? matches.places : matches.of_name).push_back(std::move(place));
    }
    std::sort(matches.places.begin(), matches.places.end(), more_populous);
    if (!matches.places.empty()) {
        // of_name stays filled only when the qualifiers shut out every place, and resolve_place
        // reads it as the sign of that case.
        matches.of_name.clear();
    } else {
        std::sort(matches.of_name.begin(), matches.of_name.end(), more_populous);
    }
    return matches;
}

PlaceMatches find_places_by_prefix(const Atlas& atlas, std::string_view text, std::size_t count) {
    PlaceMatches matches;
    matches.problem = text_problem(text);
    if (!matches.problem.empty()) return matches;
    const std::vector<std::string_view> parts = parts_of(text);
    const std::string key = name_key(atlas, parts[0]);
    if (key.empty()) {
        matches.problem = no_name_problem;
        return matches;
    }
    const std::vector<std::string> qualifiers = qualifier_keys(atlas, parts);
    // kept: the most populous so far, in order. A place left out once stays
    // out when another of its names comes (the last kept only grows), so
    // only the kept are checked for a place met again.
    std::vector<Place>& kept = matches.places;
    std::string_view lines = lines_with_key_prefix(atlas.names, key);
    // The test of count also guards kept.back() below: with a count of 0, kept.size() == count
    // would hold while kept is empty.
    while (!lines.empty() && count > 0) {
        const std::size_t feed = lines.find('\n');
        Place probe;
        probe.geonames_id = id_of_name_line(lines.substr(0, feed));
        // The line is taken off before any continue, so each turn shortens lines and the loop
        // ends. A last line without a line feed empties it.
        lines.remove_prefix(feed == std::string_view::npos ? lines.size() : feed + 1);
        const bool met = std::any_of(kept.begin(), kept.end(),
                                     [&](const Place& p) { return p.geonames_id == probe.geonames_id; });
        if (probe.geonames_id == 0 || met) continue;
        // probe carries just the id and the population, all that more_populous reads, so a place
        // too small to be kept is turned away before its whole record is read. With kept full and
        // its last place at 50000, one of 40000 stops here.
        probe.population = population_by_id(atlas, probe.geonames_id);
        if (probe.population < 0 || (kept.size() == count && !more_populous(probe, kept.back())))
            continue;
        Place place;
        if (!place_by_id(atlas, probe.geonames_id, place) || !fits_all(atlas, place, qualifiers)) continue;
        // std::move is just a cast here: upper_bound has read place before insert takes its
        // contents, whichever argument is evaluated first.
        kept.insert(std::upper_bound(kept.begin(), kept.end(), place, more_populous), std::move(place));
        if (kept.size() > count) kept.pop_back();
    }
    return matches;
}

PlaceResolution resolve_place(const Atlas& atlas, std::string_view text) {
    PlaceResolution resolution;
    const PlaceMatches matches = find_places(atlas, text);
    if (!matches.problem.empty()) {
        resolution.problem = matches.problem;
        return resolution;
    }
    const std::vector<Place>& places = matches.places;
    // The size is tested before places[1] is read. As places run in falling order, a lead over the
    // second is a lead over all the rest.
    if (places.size() == 1 || (places.size() > 1 && leads(places[0], places[1]))) {
        resolution.found = true;
        resolution.place = places[0];
        if (places.size() > 1) resolution.note = taken_note(places);
        return resolution;
    }
    if (places.size() > 1) {
        resolution.problem = std::to_string(places.size()) +
                             " places have that name, none with " +
                             std::to_string(place_population_lead) +
                             " times the population of the next; name one as written here";
        resolution.candidates = candidates_of(atlas, places);
        return resolution;
    }
    if (!matches.of_name.empty()) {
        resolution.problem = "no place of that name lies there (a country is given by its "
                             "two-letter code, a division by its name); the places of that name";
        resolution.candidates = candidates_of(atlas, matches.of_name);
        return resolution;
    }
    const std::string key = name_key(atlas, parts_of(text)[0]);
    // The candidates are set before the problem because its wording depends on whether there are
    // any.
    resolution.candidates = candidates_of(atlas, places_of_closest_names(atlas, key, place_candidates_shown));
    resolution.problem = resolution.candidates.empty()
                             ? "no place of that name in the atlas, nor one close to it"
                             : "no place of that name in the atlas; the closest names";
    return resolution;
}

PlaceResolution resolve_place(std::string_view text) { return resolve_place(built_in_atlas(), text); }

std::string candidate_line(const PlaceCandidate& candidate) {
    const Place& p = candidate.place;
    return place_title(p) + "; population " + people(p.population) + "; " + p.latitude_text + ", " +
           p.longitude_text + "; " + p.zone + "; write '" + candidate.written + "'";
}

std::string resolution_message(std::string_view prefix, const PlaceResolution& resolution) {
    std::string text = std::string(prefix) + resolution.problem;
    text += resolution.candidates.empty() ? "\n" : ":\n";
    for (const PlaceCandidate& candidate : resolution.candidates)
        text += "  " + candidate_line(candidate) + "\n";
    return text;
}

// The candidates appear by their written form alone, in quotes: PROBLEM: 'A'; 'B'. Without
// candidates the problem stands by itself.
std::string resolution_one_line(const PlaceResolution& resolution) {
    std::string text = resolution.problem;
    for (std::size_t i = 0; i < resolution.candidates.size(); ++i) {
        text += i == 0 ? ": " : "; ";
        text += "'" + resolution.candidates[i].written + "'";
    }
    return text;
}

}  // namespace velor
