#pragma once
#include <array>

#include "report/run.h"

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

// The computation phase: writes the rest of the report onto the page of the
// run and keeps the values it computes in the run. Writes nothing to the
// console.
void cast_horoscope(Run& run);

}  // namespace velor
