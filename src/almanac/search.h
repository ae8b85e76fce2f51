#pragma once
#include <cmath>
#include <cstdint>

#include "base/angles.h"

namespace velor {

// An angle brought into (-pi, pi]: how far, either way round, one longitude
// lies past another.
inline double wrap_half_turn(double x) {
    x = std::remainder(x, two_pi);
    if (x <= -pi) x += two_pi;
    return x;
}

// The first whole second after `before` and not after `after` at which
// `reached` holds, by bisection; `reached` must be false at `before`, true at
// `after`, and change only once between them.
template <class Reached>
std::int64_t first_second_reached(std::int64_t before, std::int64_t after, Reached reached) {
    while (after - before > 1) {
        const std::int64_t mid = before + (after - before) / 2;
        if (reached(mid)) after = mid; else before = mid;
    }
    return after;
}

}  // namespace velor
