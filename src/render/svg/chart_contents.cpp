/*
 * Sorts a body table into twelve sign squares ready for drawing, each body with its truncated
 * degrees and its marks. Sign and degrees come from the same longitude, and every body is appended
 * to its square as the report order reaches it.
 */
#include "svg/chart_contents.h"

#include <cmath>
#include <cstddef>

#include "base/angles.h"
#include "reckoning/zodiac_division.h"

namespace velor {

DegreesMinutes truncated_degrees_minutes(double degrees) {
    // Written as a negation so that NaN, like zero and negative angles, gives 0 degrees 0 minutes.
    if (!(degrees > 0.0)) return {};
    const double whole = std::floor(degrees);
    int minutes = static_cast<int>(std::floor((degrees - whole) * 60.0));
    if (minutes > 59) minutes = 59;
    return {static_cast<int>(whole), minutes};
}

DegreesMinutes degrees_in_chart_sign(double longitude) {
    const int sign = chart_sign_index(longitude);
    // For 47.5 degrees in sign 1 this is 47.5 - 30 = 17.5, read as 17 degrees 30 minutes.
    double in_sign = body_line_degrees(longitude) - 30.0 * sign;
    // The sign comes from the reduced longitude over the full turn, the
    // degrees through rad_to_deg: at a sign's edge the two may disagree by a
    // hair, and the square's own sign wins.
    if (in_sign < 0.0) in_sign = 0.0;
    DegreesMinutes dm = truncated_degrees_minutes(in_sign);
    // Holds the upper edge as well: a remainder of 30 or more reads as the sign's last minute.
    if (dm.degrees > 29) dm = {29, 59};
    return dm;
}

int chart_sign_of(const BodyTable& bodies, int slot) {
    return chart_sign_index(bodies[static_cast<std::size_t>(slot)].longitude);
}

const char* motion_marks(int slot, const BodyMotion& motion) {
    const bool planet = slot == slot_mars || slot == slot_mercury || slot == slot_jupiter ||
                        slot == slot_venus || slot == slot_saturn;
    // The slot limits the retrograde mark only; a combust flag is shown for whichever slot carries
    // it.
    const bool retrograde = planet && motion.retrograde;
    if (retrograde && motion.combust) return "(R)(C)";
    if (retrograde) return "(R)";
    return motion.combust ? "(C)" : "";
}

ChartContents chart_contents(const BodyTable& bodies, const MotionTable* motion) {
    ChartContents contents;
    for (const int slot : report_order) {
        const int sign = chart_sign_of(bodies, slot);
        SignSquare& square = contents.signs[static_cast<std::size_t>(sign)];
        square.bodies[static_cast<std::size_t>(square.count++)] = {
            slot, degrees_in_chart_sign(bodies[static_cast<std::size_t>(slot)].longitude),
            motion == nullptr ? "" : motion_marks(slot, (*motion)[static_cast<std::size_t>(slot)])};
    }
    contents.lagnam_sign = chart_sign_of(bodies, slot_lagnam);
    return contents;
}

}  // namespace velor
