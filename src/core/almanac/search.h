#pragma once
#include <algorithm>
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

// A bracket of first_second_reached: `before` itself, or a second at which
// the predicate was seen false; `after` itself, or one at which it was seen
// true.
struct SecondBracket {
    std::int64_t before;
    std::int64_t after;
};

// Narrows (before, after] round a guess of the second sought: steps out from
// the guess, doubling, until the predicate changes, and never evaluates the
// ends themselves. When `reached` changes only once in (before, after],
// bisecting the narrow bracket reaches the very second the wide one does; a
// good guess costs two evaluations instead of a bisection's dozens.
template <class Reached>
SecondBracket narrow_bracket(std::int64_t before, std::int64_t after, std::int64_t guess,
                             Reached reached) {
    if (after - before <= 1) return {before, after};
    const std::int64_t start = std::clamp(guess, before + 1, after);
    std::int64_t low = before;
    std::int64_t high = after;
    if (reached(start)) {
        high = start;
        for (std::int64_t step = 1; high - step > before; step *= 2) {
            if (!reached(high - step)) {
                low = high - step;
                break;
            }
            high -= step;
        }
    } else {
        low = start;
        for (std::int64_t step = 1; low + step < after; step *= 2) {
            if (reached(low + step)) {
                high = low + step;
                break;
            }
            low += step;
        }
    }
    return {low, high};
}

template <class Reached>
std::int64_t first_second_reached_near(std::int64_t before, std::int64_t after,
                                       std::int64_t guess, Reached reached) {
    const SecondBracket b = narrow_bracket(before, after, guess, reached);
    return first_second_reached(b.before, b.after, reached);
}

// Values of a function of whole seconds kept for the seconds last asked, so
// that a search asking an instant twice computes it once.
template <int Size>
class RecentSeconds {
public:
    template <class Compute>
    double operator()(std::int64_t s, Compute compute) {
        for (int i = 0; i < count_; ++i) {
            if (seconds_[i] == s) return values_[i];
        }
        const double v = compute(s);
        seconds_[next_] = s;
        values_[next_] = v;
        next_ = (next_ + 1) % Size;
        if (count_ < Size) ++count_;
        return v;
    }

private:
    std::int64_t seconds_[Size] = {};
    double values_[Size] = {};
    int count_ = 0;
    int next_ = 0;
};

// A guess of the second at which a smooth function of whole seconds passes
// zero: secant steps from two seconds, until a step is under a second or
// `steps` are spent. Only a guess: the search that uses it checks it.
template <class Value>
std::int64_t secant_guess(std::int64_t s0, std::int64_t s1, int steps, Value value) {
    double g0 = value(s0);
    for (int step = 0; step < steps && s1 != s0; ++step) {
        const double g1 = value(s1);
        if (g1 == g0) break;
        const double next = static_cast<double>(s1) -
                            g1 * static_cast<double>(s1 - s0) / (g1 - g0);
        if (!std::isfinite(next) || std::fabs(next) > 9.0e15) break;
        const std::int64_t s2 = std::llround(next);
        s0 = s1;
        g0 = g1;
        s1 = s2;
        if (std::fabs(next - static_cast<double>(s0)) < 1.0) break;
    }
    return s1;
}

}  // namespace velor
