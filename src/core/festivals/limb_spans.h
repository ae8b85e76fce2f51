#pragma once
#include <cstdint>
#include <vector>

#include "almanac/limbs.h"
#include "reckoning/ayanamsa_choice.h"

namespace velor {

// One occurrence of a limb: its part (1 to parts) and the seconds it begins
// and ends (UT seconds from the DayTime epoch, start included, end not).
struct LimbSpan {
    int number = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
};

// Every occurrence of the limb that lies in [from, to) or overlaps it, each
// boundary found once to the second (limbs_of_span's searches): one list
// shared by every day and every festival of a range.
std::vector<LimbSpan> limb_spans(Limb limb, const AyanamsaChoice& choice, std::int64_t from,
                                 std::int64_t to);

// The occurrences of part `number` (1 to parts) among limb_spans(limb,
// choice, from, to), the same spans, found without the boundaries between
// them: from each occurrence (or the list's first start) hops of the angle
// at more than the limb's greatest rate come within two parts of the next
// one, and its boundaries are searched from there.
std::vector<LimbSpan> limb_occurrences(Limb limb, const AyanamsaChoice& choice, int number,
                                       std::int64_t from, std::int64_t to);

// The occurrence in force at an instant, by bisection of the list; nullptr
// when the list does not cover it.
const LimbSpan* limb_span_at(const std::vector<LimbSpan>& spans, std::int64_t s);

}  // namespace velor
