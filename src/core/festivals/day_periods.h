#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "almanac/sunrise.h"

namespace velor {

// A stretch of time: UT seconds from the DayTime epoch, start included, end
// not.
struct TimeSpan {
    std::int64_t start = 0;
    std::int64_t end = 0;
};

// The eight qualities of the Gowri panchangam, good ones first.
enum class GowriName { amirdham, udhyogam, labam, dhanam, sugam, rogam, soram, visham };

// The name as the almanac prints it ("Amirdham"), and whether it is good
// (the first five).
const char* gowri_name_text(GowriName name);
bool gowri_is_good(GowriName name);

struct GowriSlot {
    GowriName name = GowriName::amirdham;
    TimeSpan span{};
};

// The day's periods of the almanac. Each boundary is the exact fraction of
// the daytime or the night rounded to the nearest second (a half up).
struct DayPeriods {
    TimeSpan rahu_kalam{}, yamagandam{}, kuligai{};
    TimeSpan abhijit{};                   // the 8th of the 15 day muhurtas
    std::array<TimeSpan, 2> durmuhurtam{};  // in time order
    int durmuhurtam_count = 0;             // 1 or 2
    std::array<GowriSlot, 8> gowri_day{}, gowri_night{};
};

// The periods of a day from its sunrise, sunset and next sunrise and its
// weekday (vara, 0 Sunday to 6 Saturday, the civil weekday of the date):
// Rahu kalam, Yamagandam and Kuligai whole eighths of the daytime by
// weekday, Abhijit, the durmuhurtam by weekday from the day and night
// muhurtas (fifteenths), the eight day and eight night Gowri slots. Empty
// when the day lacks any of the three instants (polar day or night).
// Source: the almanac's calendar rules, sections 1.1 to 1.5 (the common
// Tamil daily sheets' tables).
std::optional<DayPeriods> day_periods(const SolarDay& solar, int vara);

// The instant `parts_in` of `parts` of the way from start to end, rounded to
// the nearest second (a half up): start + (end - start) * parts_in / parts.
// Precondition: start <= end, 0 <= parts_in <= parts, parts > 0.
std::int64_t fraction_of_span(std::int64_t start, std::int64_t end, int parts_in, int parts);

}  // namespace velor
