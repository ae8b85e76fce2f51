#pragma once
// Keystroke scripts shared by the end-to-end tests.
#include <string>

namespace velor::e2e {

// Enter at each of the nine numeric fields: 1991 September 1, 12h 0, 0 deg 0 min, 0 deg 0 min.
inline const std::string default_fields(9, '\n');

// Title answered with Enter, every default accepted, the name typed.
inline const std::string to_confirmation = "\n" + default_fields + "Ravi\n";

// ... and confirmed with a bare Enter: the program is at the pause.
inline const std::string to_pause = to_confirmation + "\n";

// ... and the pause passed with Enter: the program is at the report prompt.
inline const std::string to_prompt = to_pause + "\n";

}  // namespace velor::e2e
