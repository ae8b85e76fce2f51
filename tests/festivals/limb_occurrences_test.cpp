#include "festivals/limb_spans.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace velor {
namespace {

// limb_occurrences lists, of every part, exactly the spans limb_spans lists
// with that number: over spans of a day to seven weeks, from 2500 BCE to
// 2700 CE, of thithis and nakshatras, under two zodiacs.
TEST(LimbOccurrences, TheSpansOfLimbSpansWithThatNumber) {
    int differ = 0;
    for (int k = 0; k < 240 && differ < 5; ++k) {
        const Limb limb = k % 2 == 0 ? Limb::thithi : Limb::nakshatra;
        const AyanamsaChoice choice = k % 4 < 2 ? lahiri_ayanamsa() : velor_ayanamsa();
        const int parts = limb_parts(limb);
        const std::int64_t from = -150000000000LL + static_cast<std::int64_t>(k) * 1250000003LL;
        const std::int64_t to = from + (1 + k % 49) * 86400LL;
        const std::vector<LimbSpan> all = limb_spans(limb, choice, from, to);
        for (int number = 1 + k % 3; number <= parts; number += 7) {
            std::string want, got;
            for (const LimbSpan& s : all)
                if (s.number == number) want += std::to_string(s.start) + "-" + std::to_string(s.end) + " ";
            for (const LimbSpan& s : limb_occurrences(limb, choice, number, from, to)) {
                EXPECT_EQ(s.number, number);
                got += std::to_string(s.start) + "-" + std::to_string(s.end) + " ";
            }
            if (want != got) ++differ;
            EXPECT_EQ(got, want) << "part " << number << " of " << parts << " from " << from
                                 << " to " << to;
        }
    }
}

}  // namespace
}  // namespace velor
