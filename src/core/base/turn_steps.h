#pragma once
#include <bit>
#include <cstdint>

namespace velor {

// Many reductions take a whole turn off (or add one) at a time, each step
// rounded:
//     while (x >= turn) x = x - turn;      // x positive
//     while (x < 0) x = x + turn;          // x negative
// For thousands of turns that is a long chain of dependent subtractions.
// skip_turn_steps(x, turn) returns the value such a loop holds after some of
// its steps, found in a few operations, so that the loop run on from there
// ends on exactly the value it would reach from x itself.
//
// Why the skip is exact: while a step's value and its result stay in one
// binade [b, 2b) (spacing u), the rounded difference of x - turn is x minus
// turn rounded to a multiple of u. That rounding is the same for every x in
// the binade unless turn is exactly halfway between two multiples of u; then
// the result is the even one, and from the first step's result on, every
// value is even and the step again the same. So after two real steps their
// difference d is the step for every further value of at least b + turn, and
// n such steps are y - n*d, all exact (multiples of u within the binade).
// The real steps then cross into the binade below, and so on down to
// 8 turns. For negative x the steps are the same with the signs changed, as
// rounding to nearest is symmetric and no value on the way is zero.
//
// Preconditions: turn > 0 and finite. x outside (-2^31 turn, 2^31 turn) or
// not finite is returned as it is (a loop would hardly end on it anyway).
inline double skip_turn_steps(double x, double turn) {
    const bool negative = x < 0;
    double y = negative ? -x : x;
    if (!(y < 0x1p31 * turn)) return x;
    while (y >= 8.0 * turn) {
        // The largest power of two not above y: y with its mantissa cleared.
        const double b = std::bit_cast<double>(std::bit_cast<std::uint64_t>(y) & 0xFFF0000000000000ull);
        if (y >= b + 4.0 * turn) {
            const double y1 = y - turn;
            const double y2 = y1 - turn;
            const double d = y1 - y2;  // exact: y1 and y2 are within a factor 2
            // A margin of a whole turn: every value stepped from is at least
            // b + turn however n's quotient rounds, and n * d is exact.
            const double q = (y2 - (b + 2.0 * turn)) / d;
            const double n = q > 0.0 ? static_cast<double>(static_cast<std::int64_t>(q)) : 0.0;
            y = y2 - n * d;
        }
        while (y >= b) y = y - turn;
    }
    return negative ? -y : y;
}

}  // namespace velor
