#pragma once
#include <optional>
#include <vector>

#include "almanac/panchangam.h"
#include "festivals/day_periods.h"
#include "festivals/lunar_month.h"
#include "festivals/moon_rise.h"

namespace velor {

// What the panchangam of a day adds to its limbs: the day's periods, the
// first moonrise and moonset of its span (sunrise to the next sunrise, or
// local midnight to midnight), its lunar month and its festivals.
struct DayAlmanac {
    std::optional<DayPeriods> periods;
    MoonRiseSet moon;
    LunarMonth lunar{};
    std::vector<int> festivals;  // indices into festival_rules, in table order
};

// The additions for the day of a panchangam already computed for the request.
DayAlmanac day_almanac(const PanchangamRequest& request, const Panchangam& p);

}  // namespace velor
