#pragma once
#include <array>

#include "reckoning/tamil_names.h"

#include "ephemeris/body_position.h"
#include "horoscope/motion.h"

namespace velor {

// Whole degrees and minutes of an angle, truncated (so 29.9999 degrees reads
// 29 degrees 59 minutes and never 30 degrees 0 minutes).
struct DegreesMinutes {
    int degrees = 0;
    int minutes = 0;
};
DegreesMinutes truncated_degrees_minutes(double degrees);

// One body in a chart's square: its body table slot and how far it lies
// into the sign.
struct PlacedBody {
    int slot = 0;
    DegreesMinutes in_sign{};
    const char* marks = "";  // "(R)", "(C)", "(R)(C)" or empty: see motion_marks
};

// The bodies of one sign's square, in report order.
struct SignSquare {
    int count = 0;
    std::array<PlacedBody, 10> bodies{};
};

// What a chart draws: the ten bodies put in the squares of their signs, the
// sign of the Lagnam, whose square the chart marks, and the script of the
// names and codes it writes.
struct ChartContents {
    std::array<SignSquare, 12> signs{};
    int lagnam_sign = 0;
    NameScript script = NameScript::latin;
};

// Places each body in the sign chart_sign_index gives its longitude (as the
// page's charts do), taking the bodies in report order; the degrees into the
// sign come from the same longitude reduced to one turn, kept within the
// sign's 30 degrees.
// With a motion table, each planet carries its marks.
ChartContents chart_contents(const BodyTable& bodies, const MotionTable* motion = nullptr);

// The marks the pictures and tables put after a body's code: "(R)" for a
// retrograde planet (Mars, Mercury, Jupiter, Venus, Saturn; the nodes always
// move back and are not marked), "(C)" for a combust one, both in that order,
// or "".
const char* motion_marks(int slot, const BodyMotion& motion);

// The sign, 0 to 11, of a body in a chart of that table, and its degrees
// and minutes into the sign.
int chart_sign_of(const BodyTable& bodies, int slot);
DegreesMinutes degrees_in_chart_sign(double longitude);

}  // namespace velor
