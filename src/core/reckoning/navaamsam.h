#pragma once
#include "ephemeris/body_position.h"

namespace velor {

// Replaces each longitude by nine times itself, unreduced: the sign of the
// product, as the chart reduces it, is the body's navaamsam sign. Only the
// longitude fields change.
void to_navaamsam(BodyTable& bodies);

}  // namespace velor
