#include "festivals/day_periods.h"

#include <cstddef>

namespace velor {
namespace {

using G = GowriName;

// Parts (1 to 8) of the daytime by weekday, Sunday first: section 1.1 of the
// almanac's calendar rules.
constexpr std::array<int, 7> rahu_part = {8, 2, 7, 5, 6, 4, 3};
constexpr std::array<int, 7> yama_part = {5, 4, 3, 2, 1, 7, 6};
constexpr std::array<int, 7> kuligai_part = {7, 6, 5, 4, 3, 2, 1};

// Durmuhurtam by weekday: muhurtas 1 to 15 of the day (positive) or of the
// night (negative), in time order, 0 for none. Section 1.3.
constexpr std::array<std::array<int, 2>, 7> durmuhurtas = {{
    {14, 0}, {9, 12}, {4, -7}, {8, 0}, {6, 12}, {4, 9}, {1, 2},
}};

// Gowri slots by weekday, day and night: section 1.5 (the common Tamil daily
// sheets).
constexpr std::array<std::array<G, 8>, 7> gowri_day_table = {{
    {G::udhyogam, G::amirdham, G::rogam, G::labam, G::dhanam, G::sugam, G::soram, G::visham},
    {G::amirdham, G::visham, G::rogam, G::labam, G::dhanam, G::sugam, G::soram, G::udhyogam},
    {G::rogam, G::labam, G::dhanam, G::sugam, G::soram, G::udhyogam, G::visham, G::amirdham},
    {G::labam, G::dhanam, G::sugam, G::soram, G::visham, G::udhyogam, G::amirdham, G::rogam},
    {G::dhanam, G::sugam, G::soram, G::udhyogam, G::amirdham, G::visham, G::rogam, G::labam},
    {G::sugam, G::soram, G::udhyogam, G::visham, G::amirdham, G::rogam, G::labam, G::dhanam},
    {G::soram, G::udhyogam, G::visham, G::amirdham, G::rogam, G::labam, G::dhanam, G::sugam},
}};
constexpr std::array<std::array<G, 8>, 7> gowri_night_table = {{
    {G::dhanam, G::sugam, G::soram, G::visham, G::udhyogam, G::amirdham, G::rogam, G::labam},
    {G::sugam, G::soram, G::udhyogam, G::amirdham, G::visham, G::rogam, G::labam, G::dhanam},
    {G::soram, G::udhyogam, G::visham, G::amirdham, G::rogam, G::labam, G::dhanam, G::sugam},
    {G::udhyogam, G::amirdham, G::rogam, G::labam, G::dhanam, G::sugam, G::soram, G::visham},
    {G::amirdham, G::visham, G::rogam, G::labam, G::dhanam, G::sugam, G::soram, G::udhyogam},
    {G::rogam, G::labam, G::dhanam, G::sugam, G::soram, G::udhyogam, G::visham, G::amirdham},
    {G::labam, G::dhanam, G::sugam, G::soram, G::udhyogam, G::visham, G::amirdham, G::rogam},
}};

constexpr std::array<const char*, 8> gowri_texts = {"Amirdham", "Udhyogam", "Labam", "Dhanam",
                                                    "Sugam",    "Rogam",    "Soram", "Visham"};

// Part k (1 to parts) of the span from start to end.
TimeSpan part_of(std::int64_t start, std::int64_t end, int k, int parts) {
    return {fraction_of_span(start, end, k - 1, parts), fraction_of_span(start, end, k, parts)};
}

}  // namespace

const char* gowri_name_text(GowriName name) {
    return gowri_texts[static_cast<std::size_t>(name)];
}

bool gowri_is_good(GowriName name) { return static_cast<int>(name) < 5; }

std::int64_t fraction_of_span(std::int64_t start, std::int64_t end, int parts_in, int parts) {
    // 2 (end - start) parts_in + parts, over 2 parts, floored: the nearest
    // second, a half up. The span is under 2 days, so the product stays
    // under 2^40.
    const std::int64_t twice = 2 * (end - start) * parts_in + parts;
    return start + twice / (2 * static_cast<std::int64_t>(parts));
}

std::optional<DayPeriods> day_periods(const SolarDay& solar, int vara) {
    if (!solar.sunrise || !solar.sunset || !solar.next_sunrise) return std::nullopt;
    const std::int64_t sr = *solar.sunrise;
    const std::int64_t ss = *solar.sunset;
    const std::int64_t nsr = *solar.next_sunrise;
    if (!(sr < ss && ss < nsr) || vara < 0 || vara > 6) return std::nullopt;
    const auto w = static_cast<std::size_t>(vara);

    DayPeriods p;
    p.rahu_kalam = part_of(sr, ss, rahu_part[w], 8);
    p.yamagandam = part_of(sr, ss, yama_part[w], 8);
    p.kuligai = part_of(sr, ss, kuligai_part[w], 8);
    p.abhijit = part_of(sr, ss, 8, 15);
    for (int m : durmuhurtas[w]) {
        if (m == 0) continue;
        p.durmuhurtam[static_cast<std::size_t>(p.durmuhurtam_count++)] =
            m > 0 ? part_of(sr, ss, m, 15) : part_of(ss, nsr, -m, 15);
    }
    for (int k = 1; k <= 8; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        p.gowri_day[i] = {gowri_day_table[w][i], part_of(sr, ss, k, 8)};
        p.gowri_night[i] = {gowri_night_table[w][i], part_of(ss, nsr, k, 8)};
    }
    return p;
}

}  // namespace velor
