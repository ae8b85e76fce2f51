#pragma once
#include "report/run.h"

namespace velor {

// Sets now and gregorian from the entered date and writes page rows 0 to 3:
// "Om", the name line, the Gregorian date line and the location line.
// Writes nothing to the console.
void compose_header(Run& run);

}  // namespace velor
