#include "base/turn_steps.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "base/angles.h"

namespace velor {
namespace {

// The reduction as the ephemeris wrote it, one turn at a time.
double loop_from(double x, double turn) {
    while (x >= turn) x = x - turn;
    while (x < 0) x = x + turn;
    return x;
}

double skipped(double x, double turn) { return loop_from(skip_turn_steps(x, turn), turn); }

std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

void expect_same_bits(double x, double turn) {
    const double want = loop_from(x, turn);
    const double got = skipped(x, turn);
    EXPECT_EQ(bits(got), bits(want)) << "x " << x << " (turn " << turn << "): expected " << want << ", got "
                                     << got << ", difference " << got - want;
}

// A fixed 64-bit linear congruential generator, as the benchmarks use.
struct Draw {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    double unit() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state >> 11) * 0x1p-53;
    }
};

TEST(SkipTurnSteps, SameBitsAsTheLoopAtTheEdges) {
    // Binade edges and the thresholds of 4 and 8 turns, their neighbours,
    // exact multiples of the turn, and the binade [128, 256) where two_pi
    // lies halfway between two multiples of the spacing.
    for (const double turn : {two_pi, 360.0}) {
        std::vector<double> xs = {0.0, -0.0, turn, -turn, 8.0 * turn, 50.2, 129.0, 255.0};
        for (int e = 3; e <= 22; ++e) {
            const double b = std::ldexp(1.0, e);
            for (const double x : {b, b + 2.0 * turn, b + 4.0 * turn, b + 5.0 * turn, 2.0 * b - turn}) {
                xs.push_back(x);
                xs.push_back(std::nextafter(x, 0.0));
                xs.push_back(std::nextafter(x, 2.0 * x));
            }
            for (double k = 1.0; k * turn < 2.0 * b; k = k * 2.0 + 1.0) xs.push_back(k * turn);
        }
        for (const double x : xs) {
            expect_same_bits(x, turn);
            expect_same_bits(-x, turn);
        }
    }
}

TEST(SkipTurnSteps, SameBitsAsTheLoopOverManyValues) {
    // The Jovian arguments run to about 4,300 radians over 6000 BC to
    // AD 6000; further out, fewer values, to 2^22.
    Draw draw;
    for (int i = 0; i < 100000; ++i) {
        const double x = (draw.unit() - 0.5) * 10000.0;
        expect_same_bits(x, two_pi);
    }
    for (int i = 0; i < 150; ++i) {
        const double x = (draw.unit() - 0.5) * 0x1p23;
        expect_same_bits(x, two_pi);
        expect_same_bits(x * 2.0, 360.0);
    }
}

TEST(SkipTurnSteps, ValuesItCannotSkipAreLeftAlone) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(skip_turn_steps(inf, two_pi), inf);
    EXPECT_EQ(skip_turn_steps(-inf, two_pi), -inf);
    EXPECT_TRUE(std::isnan(skip_turn_steps(std::numeric_limits<double>::quiet_NaN(), two_pi)));
    EXPECT_EQ(skip_turn_steps(1e300, two_pi), 1e300);
    EXPECT_EQ(skip_turn_steps(50.0, two_pi), 50.0) << "below 8 turns nothing is skipped";
}

}  // namespace
}  // namespace velor
