#pragma once
#include <vector>

#include "dasa/vimshottari.h"

namespace velor {

// A period without its sub-periods.
struct DasaSpan {
    int lord = 0;
    DayTime start{};
    DayTime end{};
    friend bool operator==(const DasaSpan&, const DasaSpan&) = default;
};

// The periods running at an instant, mahadasa first, one for each level of
// the dasa: those whose start <= instant < end, as the table shows them (the
// first from birth). Empty before birth and from the end of the last period.
std::vector<DasaSpan> dasa_at(const Dasa& dasa, DayTime instant);

}  // namespace velor
