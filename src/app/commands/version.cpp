/*
 * Joins string literals at compile time, so the returned pointer stays valid throughout the run.
 */
#include "commands/version.h"

#if !defined(VELOR_VERSION) || !defined(VELOR_RELEASE)
#error "VELOR_VERSION and VELOR_RELEASE are set by the build"
#endif

namespace velor {

const char* program_version() { return "velor " VELOR_VERSION " (release " VELOR_RELEASE ")"; }

}  // namespace velor
