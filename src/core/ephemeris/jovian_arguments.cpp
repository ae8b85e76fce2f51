#include "ephemeris/jovian_arguments.h"

#include <cmath>

#include "base/angles.h"
#include "base/turn_steps.h"

namespace velor {
namespace {

// One turn at a time, as many turns as it takes; a non-finite value is left
// alone so the loops always end. The thousands of steps far from the range
// are skipped in a few operations, landing on the value the loops would hold
// there (base/turn_steps.h).
double reduce_turns(double x) {
    if (!std::isfinite(x)) return x;
    x = skip_turn_steps(x, two_pi);
    while (x >= two_pi) x = x - two_pi;
    while (x < 0) x = x + two_pi;
    return x;
}

}  // namespace

JovianArguments jovian_arguments(double t) {
    JovianArguments j;
    j.v = t * 0.2 + 0.1;
    j.p = reduce_turns(t * 52.9691 + 4.14473);
    j.q = reduce_turns(t * 21.32991 + 4.641118);
    j.s = reduce_turns(t * 7.478172 + 4.250177);
    j.a = 5.0 * j.q - 2.0 * j.p;
    j.b = (2.0 * j.p - 6.0 * j.q) + 3.0 * j.s;
    j.z = j.q - j.p;
    j.sin_q = std::sin(j.q);
    j.cos_q = std::cos(j.q);
    j.sin_2q = std::sin(2.0 * j.q);
    j.cos_2q = std::cos(2.0 * j.q);
    j.sin_a = std::sin(j.a);
    j.cos_a = std::cos(j.a);
    j.sin_2a = std::sin(2.0 * j.a);
    j.sin_b = std::sin(j.b);
    j.sin_z = std::sin(j.z);
    j.cos_z = std::cos(j.z);
    j.sin_2z = std::sin(2.0 * j.z);
    j.cos_2z = std::cos(2.0 * j.z);
    j.sin_3z = std::sin(3.0 * j.z);
    j.cos_3z = std::cos(3.0 * j.z);
    j.sin_4z = std::sin(4.0 * j.z);
    j.cos_4z = std::cos(4.0 * j.z);
    j.cos_5z = std::cos(5.0 * j.z);
    return j;
}

}  // namespace velor
