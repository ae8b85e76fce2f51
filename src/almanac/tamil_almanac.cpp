#include "almanac/tamil_almanac.h"

#include <algorithm>
#include <cmath>

#include "almanac/apparent_sun.h"
#include "almanac/instant.h"
#include "almanac/search.h"
#include "base/angles.h"
#include "calendar/gregorian.h"
#include "calendar/tamil.h"
#include "reckoning/zodiac_division.h"

namespace velor {
namespace {

constexpr std::int64_t day_seconds = 86400;
constexpr double sign_width = two_pi / 12.0;

int sun_sign_at(std::int64_t s, const AyanamsaChoice& choice) {
    const double x = reduce_longitude(sun_sidereal_longitude(choice, day_time_of(s)));
    const int sign = static_cast<int>(x / sign_width);
    return sign < 12 ? sign : 11;
}

// Whole days from one civil date to another.
std::int64_t days_between(CalendarTime from, CalendarTime to) {
    // Both at noon, where the DayTime's day begins, whatever time they carry.
    from.hour = to.hour = 12;
    from.minute = to.minute = 0;
    from.second = to.second = 0;
    return date_to_day_time(to).day - date_to_day_time(from).day;
}

}  // namespace

std::int64_t sankranti_before(int sign, std::int64_t before, const AyanamsaChoice& choice) {
    const double edge = sign * sign_width;
    const auto past_edge = [&](std::int64_t s) {
        return wrap_half_turn(sun_sidereal_longitude(choice, day_time_of(s)) - edge) >= 0.0;
    };
    // The Sun's mean motion tells the entry to within a day (its true motion
    // stays within 3.5 per cent of the mean); two days either side bracket
    // it, and day steps back widen the bracket should they not.
    const double past = reduce_longitude(
        sun_sidereal_longitude(choice, day_time_of(before)) - edge);
    const double days_past = past / (two_pi / 365.2422);
    std::int64_t after = before;
    const std::int64_t guess = before - std::llround(days_past * day_seconds);
    if (guess + 2 * day_seconds < before && past_edge(guess + 2 * day_seconds))
        after = guess + 2 * day_seconds;
    std::int64_t earlier = std::min(after - 1, guess - 2 * day_seconds);
    for (int day = 0; day < 400 && past_edge(earlier); ++day) {
        after = earlier;
        earlier -= day_seconds;
    }
    return first_second_reached(earlier, after, past_edge);
}

CalendarTime month_start_date(std::int64_t sankranti, const TamilAlmanacPlace& where) {
    const CalendarTime civil = local_date_at(sankranti, where.zone_minutes);
    const std::int64_t midnight = local_midnight(civil, where.zone_minutes);
    const auto sunset = first_sunset(midnight, midnight + day_seconds, where.place, where.sunset);
    const std::int64_t cutoff = sunset ? *sunset : midnight + day_seconds;
    return sankranti < cutoff ? civil : date_after(civil, 1);
}

TamilAlmanacDate tamil_almanac_date(CalendarTime date, const TamilAlmanacPlace& where) {
    const std::int64_t day_end = local_midnight(date, where.zone_minutes) + day_seconds;
    int sign = sun_sign_at(day_end - 1, where.ayanamsa);
    std::int64_t sankranti = sankranti_before(sign, day_end - 1, where.ayanamsa);
    CalendarTime start = month_start_date(sankranti, where);
    if (days_between(start, date) < 0) {
        // The sankranti fell after this day's sunset: the month before runs on.
        sign = (sign + 11) % 12;
        sankranti = sankranti_before(sign, sankranti - day_seconds, where.ayanamsa);
        start = month_start_date(sankranti, where);
    }

    TamilAlmanacDate result;
    result.month = sign + 1;
    result.day = static_cast<int>(days_between(start, date)) + 1;
    result.sankranti = sankranti;
    result.month_start = start;
    // The year is the page's Tamil year in force half a year after this
    // year's Chitthirai 1: the two calendars' years begin within days of
    // each other now and drift apart by a day in some seventy years.
    const double mean_month_days = 365.25636 / 12.0;
    const std::int64_t year_middle =
        sankranti + std::llround((182.0 - (result.month - 1) * mean_month_days) * day_seconds);
    result.year = day_time_to_tamil(day_time_of(year_middle)).year;
    return result;
}

}  // namespace velor
