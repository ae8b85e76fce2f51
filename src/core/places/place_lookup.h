#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "places/atlas.h"
#include "places/place.h"

namespace velor {

// The longest place text taken, in bytes.
inline constexpr std::size_t place_text_limit = 200;

// At most this many candidates are named for a name that is not taken.
inline constexpr std::size_t place_candidates_shown = 8;

// A name is taken for the most populous of several places that have it when
// that one has at least this many times the people of the next.
inline constexpr long place_population_lead = 20;

// The places a text names, the most populous first (then by GeoNames id).
// The text is a name, then optionally qualifiers after commas, each a
// two-letter country code or a first-level division's name ("Chennai, IN",
// "Chennai, Tamil Nadu", "Springfield, Illinois, US"), or "geonames:ID".
// Names, qualifiers and divisions are compared by their keys (name_key), so
// accents, case, hyphens and apostrophes do not count. A place's own name,
// its ASCII name and the alternate names the atlas keeps count alike.
struct PlaceMatches {
    std::vector<Place> places;  // those that fit every qualifier
    // The places of that name before the qualifiers were applied, when the
    // qualifiers left none (so that the message can show where they lie).
    std::vector<Place> of_name;
    std::string problem;  // the text itself is not one: too long, empty, not UTF-8
};
PlaceMatches find_places(const Atlas& atlas, std::string_view text);

// At most this many places are listed for the start of a name.
inline constexpr std::size_t place_prefix_count = 10;

// The places one of whose names has a key that starts with the key of the
// text's name ("Chenn" finds Chennai, "MADU" Madurai, "Sao P" São Paulo), the
// most populous first (then by GeoNames id), each once, at most count of
// them. The text is as for find_places, its name compared by its key (so
// accents, case, hyphens and apostrophes do not count), its qualifiers after
// commas whole keys as there; "geonames:ID" is no name here. Two binary
// searches find the names that start with the key, and each of those is
// read once with its place's population (a one-letter text reads thousands:
// "s" 24,469 names); only a place that comes into the count is read whole.
// problem as for find_places; of_name stays empty.
PlaceMatches find_places_by_prefix(const Atlas& atlas, std::string_view text,
                                   std::size_t count = place_prefix_count);

// The shortest text that finds the place alone: its name, then with its
// country code, its division, or both; "geonames:ID" when none does.
std::string written_place(const Atlas& atlas, const Place& place);

// One place offered in place of a name that was not taken, and a text that
// names that place alone ("Springfield, Illinois"; "geonames:ID" when no
// shorter text does).
struct PlaceCandidate {
    Place place;
    std::string written;
};

// What a place text comes to.
struct PlaceResolution {
    bool found = false;
    Place place;       // found: the place taken
    // found over other places of the name: one line, no line feed, naming
    // the place taken and the others; else empty.
    std::string note;
    // not found: one line, no line feed, what is wrong (its candidates, if
    // any, follow in candidates).
    std::string problem;
    // not found: the places the text may have meant (several of the name,
    // up to place_candidates_shown, the most populous first) or, for an
    // unknown name, those of the closest names.
    std::vector<PlaceCandidate> candidates;
};

// The place a text names: the one match, or the most populous when it has
// at least place_population_lead times the people of the next (with a note
// naming the others). Otherwise the problem and the candidates: several
// places, none far the largest; a qualifier that leaves none of the places
// of the name; a name the atlas does not know (the closest names); a text
// that is too long, empty or not UTF-8.
PlaceResolution resolve_place(const Atlas& atlas, std::string_view text);

// The same in the atlas the program carries.
PlaceResolution resolve_place(std::string_view text);

// One line, no line feed, for a candidate: "Chennai, Tamil Nadu, IN;
// population 4646732; 13.08784, 80.27847; Asia/Kolkata; write 'Chennai, IN'".
std::string candidate_line(const PlaceCandidate& candidate);

// The problem and every candidate, each on a line of its own after the
// prefix, candidates indented by two spaces; each line ends in a line feed.
std::string resolution_message(std::string_view prefix, const PlaceResolution& resolution);

// The problem and the candidates on one line (for a batch line's error):
// "PROBLEM: A; B; C" with each candidate's title and the text that names it.
std::string resolution_one_line(const PlaceResolution& resolution);

}  // namespace velor
