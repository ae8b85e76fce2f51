#pragma once
#include <string>
#include <string_view>

#include "places/atlas.h"

namespace velor {

// The key a name is found by, as tools/make-atlas makes it: each character
// folded (ASCII letters to lower case, any other character by the atlas's
// folds section, which drops accents and takes capitals to small letters;
// a character not listed there is kept), then apostrophes dropped, every
// other ASCII character that is no letter or digit taken as a space, runs of
// spaces as one and none at the ends. "São Paulo", "SAO-PAULO" and
// "sao paulo" all give "sao paulo". Text that is not well-formed UTF-8 has
// its stray bytes kept as they are (no key of the atlas holds them).
std::string name_key(const Atlas& atlas, std::string_view text);

}  // namespace velor
