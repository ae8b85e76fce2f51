/*
 * Scales the longitudes in place, so a second call on the same table would give eighty-one times
 * the original.
 */
#include "reckoning/navaamsam.h"

#include "base/exact_arithmetic.h"

namespace velor {

void to_navaamsam(BodyTable& bodies) {
    constexpr double navaamsam_factor = 9.0;
    for (int slot = 9; slot >= 0; --slot) {
        bodies[slot].longitude = bodies[slot].longitude * navaamsam_factor;
    }
}

}  // namespace velor
