#pragma once

namespace velor {

// The program's name, the title's version and the release, as --version
// prints it: "velor 1.01 (release 2.0.0)". Within a release the same input
// gives the same bytes.
const char* program_version();

}  // namespace velor
