#pragma once
#include "commands/command_io.h"

namespace velor {

// `velor places TEXT [--prefix] [--format text|json]`: the atlas places a
// text names (option "text"; see find_places), the most populous first; with
// --prefix (a flag) those whose names start with the text, at most
// place_prefix_count (see find_places_by_prefix). Text: one place
// a line, "Chennai, Tamil Nadu, IN; population 4646732; 13.08784, 80.27847;
// Asia/Kolkata; write 'Chennai'". JSON: an array of objects with name,
// ascii_name, division (null when unknown), country, population, latitude,
// longitude, zone and geonames_id, then a line feed. A text that names no
// place (none whose name starts with it, with --prefix): status 2, the
// closest names on err, nothing on out. Status 2 too
// for a missing or bad text or format.
CommandOutput run_places(const OptionValues& options);

}  // namespace velor
