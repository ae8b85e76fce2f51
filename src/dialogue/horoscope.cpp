#include "dialogue/horoscope.h"

#include "dialogue/notice.h"
#include "dialogue/page.h"

namespace velor {

void cast_horoscope(Run& run) {
    constexpr int base = cell(0, 0);

    // Step 1: the banner and the note at the foot of the page.
    put_text(run.page, base, 5, 56, banner_line);
    put_text(run.page, base, 8, 57, "NOTE: Not responsible for errors and omissions.");

    // Steps 2 onward are added here in their fixed order as their routines
    // arrive: the Tamil date and year name (row 4); the Moon and the Sun; the
    // phase, the four lunations and the thithi line (row 5); the nakshatra
    // line (row 6); the planets, Rahu and Ketu, the Lagnam; the sidereal pass;
    // the body lines (rows 30 to 39); the sign chart; the navaamsam transform;
    // the navaamsam chart (rows 8 to 28).
}

}  // namespace velor
