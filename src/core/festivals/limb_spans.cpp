#include "festivals/limb_spans.h"

#include <algorithm>

namespace velor {

std::vector<LimbSpan> limb_spans(Limb limb, const AyanamsaChoice& choice, std::int64_t from,
                                 std::int64_t to) {
    // Searched from two days before `from`: the part in force there is
    // dropped, as its start is not known, and the next begins before `from`
    // (no thithi or nakshatra lasts two days).
    std::vector<LimbSpan> spans;
    std::int64_t start = from - 2 * 86400;
    bool first = true;
    while (start < to) {
        const LimbList list = limbs_of_span(limb, choice, start, to);
        for (int i = 0; i < list.count; ++i) {
            const LimbEntry& e = list.entries[static_cast<std::size_t>(i)];
            if (!first && e.ends > start) spans.push_back(LimbSpan{e.number, start, e.ends});
            first = false;
            start = e.ends;
        }
    }
    return spans;
}

const LimbSpan* limb_span_at(const std::vector<LimbSpan>& spans, std::int64_t s) {
    const auto it = std::upper_bound(spans.begin(), spans.end(), s,
                                     [](std::int64_t x, const LimbSpan& span) { return x < span.end; });
    if (it == spans.end() || it->start > s) return nullptr;
    return &*it;
}

}  // namespace velor
