#pragma once
#include <gtest/gtest.h>

#include <initializer_list>

namespace velor::test_support {

// One worked value: where it comes from, what the code gave, what it should
// be and how close is close enough.
struct ValueCase {
    const char* source;
    double got;
    double expected;
    double tolerance;
};

inline void expect_cases(std::initializer_list<ValueCase> cases) {
    for (const ValueCase& c : cases) {
        EXPECT_NEAR(c.got, c.expected, c.tolerance)
            << c.source << ": expected " << c.expected << ", got " << c.got << ", difference "
            << c.got - c.expected;
    }
}

}  // namespace velor::test_support
