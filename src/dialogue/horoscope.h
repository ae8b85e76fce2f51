#pragma once
#include "dialogue/run.h"

namespace velor {

// The computation phase: writes the rest of the report onto the page of the
// run and keeps the values it computes in the run. Writes nothing to the
// console.
void cast_horoscope(Run& run);

}  // namespace velor
