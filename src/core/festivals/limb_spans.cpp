#include "festivals/limb_spans.h"

#include <algorithm>

#include "base/angles.h"
#include "calendar/instant_seconds.h"
#include "reckoning/zodiac_division.h"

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

namespace {

// More than the greatest rate of the angle each limb divides, radians a
// second: the Moon moves under 15.5 degrees a day, the elongation slower,
// the yoga's sum under 16.6.
double beyond_greatest_rate(Limb limb) {
    constexpr double per_day = two_pi / 360.0 / 86400.0;
    return (limb == Limb::yoga ? 17.6 : 16.5) * per_day;
}

}  // namespace

std::vector<LimbSpan> limb_occurrences(Limb limb, const AyanamsaChoice& choice, int number,
                                       std::int64_t from, std::int64_t to) {
    std::vector<LimbSpan> found;
    const int parts = limb_parts(limb);
    const int wanted = number - 1;  // 0 to parts - 1
    const double width = two_pi / parts;
    // The list's first start, as limb_spans finds it: the end of the part in
    // force two days before `from`.
    const std::int64_t back = from - 2 * 86400;
    int part = limb_part_at(limb, choice, day_time_of(back));
    std::int64_t start = limb_part_end(limb, choice, part, back);
    part = (part + 1) % parts;
    while (start < to) {
        if (part == wanted) {
            const std::int64_t end = limb_part_end(limb, choice, part, start);
            found.push_back(LimbSpan{number, start, end});
            start = end;
            part = (part + 1) % parts;
            continue;
        }
        // Hop while the wanted part lies more than two parts on: a hop
        // short of a part and a half before its start at the greatest rate
        // never reaches it, and the part reached is looked up.
        const double edge = wanted * width;
        for (int hop = 0; hop < 40; ++hop) {
            const double at = limb_angle(limb, choice, day_time_of(start));
            const double left = reduce_longitude(edge - at);
            if (left <= 2.0 * width) break;
            start += std::llround((left - 1.5 * width) / beyond_greatest_rate(limb));
            if (start >= to) return found;
        }
        part = limb_part_at(limb, choice, day_time_of(start));
        // Then part by part up to the wanted one's start.
        while (part != wanted) {
            start = limb_part_end(limb, choice, part, start);
            if (start >= to) return found;
            part = (part + 1) % parts;
        }
    }
    return found;
}

const LimbSpan* limb_span_at(const std::vector<LimbSpan>& spans, std::int64_t s) {
    const auto it = std::upper_bound(spans.begin(), spans.end(), s,
                                     [](std::int64_t x, const LimbSpan& span) { return x < span.end; });
    if (it == spans.end() || it->start > s) return nullptr;
    return &*it;
}

}  // namespace velor
