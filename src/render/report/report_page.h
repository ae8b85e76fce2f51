#pragma once
#include <array>

#include "horoscope/horoscope.h"
#include "report/page.h"

namespace velor {

// One body line of the report: its page row, its label (23 characters, the
// blanks at the end belong to it) and the body table slot whose longitude
// stands beside it.
struct BodyLabel {
    int row;
    const char* text;
    int slot;
};

// In report order: LG, SU, MO, MA, ME, JU, VE, SA, RA, KE on rows 30 to 39.
extern const std::array<BodyLabel, 10> body_labels;

// Writes the horoscope onto the page below the header: the banner and the
// note, the Tamil date line and the year name over it, the thithi and
// nakshatra lines, the body lines, the sign chart and the navaamsam chart, in
// that order: a later write into the same cells replaces the earlier one,
// and the page's text depends on that order. The chart areas must be blank
// beforehand.
void compose_report(Page& page, const Horoscope& horoscope);

}  // namespace velor
