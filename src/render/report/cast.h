#pragma once
#include "report/run.h"

namespace velor {

// The computation phase of a run: computes the horoscope of the run's instant
// and place, keeps it in the run and writes the rest of the report onto the
// run's page. Writes nothing to the console.
void cast_horoscope(Run& run);

}  // namespace velor
