#pragma once
#include <string_view>

namespace velor {

// An atlas of places as tools/make-atlas writes it (that tool describes the
// format): UTF-8 text, one record a line, fields split by tabs, in four
// sections each sorted so that a record is found by a binary search.
struct Atlas {
    std::string_view folds;      // CHAR, FOLDED, by CHAR's bytes
    std::string_view divisions;  // COUNTRY.CODE, NAME, by the first field's bytes
    std::string_view names;      // KEY, GEONAMES_ID, by KEY's bytes then the id's
    std::string_view places;     // GEONAMES_ID, NAME, ... by the id as a number
};

// The sections of an atlas text, read from its "#sections" header line; all
// empty when the text has no such line or its offsets do not fit the text.
Atlas atlas_sections(std::string_view text);

// The atlas the program carries: GeoNames' places of at least 1,000 people
// and every division seat, put into the program when it is built from
// data/atlas/atlas.tar.xz.
Atlas built_in_atlas();

// The atlas text the program carries, header included.
std::string_view built_in_atlas_text();

// What every output that shows the atlas's data credits.
inline constexpr std::string_view atlas_attribution =
    "Place data from GeoNames (geonames.org), CC BY 4.0";

// The first field of a record line (up to its first tab, or the whole line).
std::string_view first_field(std::string_view line);

// The lines of a sorted section whose first field is key: the range from the
// first such line to the end of the last, empty (at the place key would go)
// when there is none. The section's lines are sorted by their first field's
// bytes.
std::string_view lines_with_key(std::string_view section, std::string_view key);

// The lines of a sorted section whose first field starts with prefix: the
// range from the first such line to the end of the last, found by two binary
// searches; empty (at the place prefix would go) when there is none, the
// whole section for an empty prefix. The section's lines are sorted by their
// first field's bytes.
std::string_view lines_with_key_prefix(std::string_view section, std::string_view prefix);

// The line of a section sorted by its first field as a decimal number whose
// number is id, or an empty view.
std::string_view line_with_number(std::string_view section, long id);

}  // namespace velor
