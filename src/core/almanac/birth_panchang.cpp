/*
 * Numbers the five limbs and the pada at the birth instant itself, then finds the Hindu day that
 * holds it. The limbs need only the instant and the zodiac; the place matters only to the weekday,
 * sunrise and sunset.
 */
#include "almanac/birth_panchang.h"

#include <cmath>

#include "almanac/instant.h"
#include "almanac/limb_names.h"
#include "almanac/limbs.h"
#include "almanac/sunrise.h"
#include "base/angles.h"
#include "calendar/instant_seconds.h"

namespace velor {

AyanamsaChoice birth_panchang_zodiac(const AyanamsaChoice& horoscope_zodiac) {
    return horoscope_zodiac.model == AyanamsaModel::velor ? lahiri_ayanamsa() : horoscope_zodiac;
}

BirthPanchang birth_panchang(DayTime instant, Observer place, const AyanamsaChoice& zodiac) {
    BirthPanchang p;
    p.thithi = limb_part_at(Limb::thithi, zodiac, instant) + 1;
    p.paksha_index = thithi_paksha_index(p.thithi);
    p.nakshatra = limb_part_at(Limb::nakshatra, zodiac, instant) + 1;
    // Padas are counted 0 to 107 round the whole circle, so the remainder by 4 is the quarter
    // within the nakshatra: part 5 is pada 2 of nakshatra 2.
    p.pada = limb_part_at(Limb::pada, zodiac, instant) % 4 + 1;
    p.yoga = limb_part_at(Limb::yoga, zodiac, instant) + 1;
    p.karana = limb_part_at(Limb::karana, zodiac, instant) + 1;

    // Local mean time: four minutes of clock to a degree of longitude.
    const int zone_minutes = static_cast<int>(std::lround(rad_to_deg(place.longitude) * 4.0));
    const std::int64_t at = seconds_of(instant);
    CalendarTime date = local_date_at(at, zone_minutes);
    SolarDay solar = solar_day(date, zone_minutes, place, SunriseDefinition::hindu);
    // Without a sunrise on the civil date there is nothing to compare, and the date stands.
    if (solar.sunrise && at < *solar.sunrise) {
        date = date_after(date, -1);
        // Solved again so that sunrise and sunset belong to the same day as the weekday.
        solar = solar_day(date, zone_minutes, place, SunriseDefinition::hindu);
    }
    p.vara = date.weekday;
    p.sunrise = solar.sunrise;
    p.sunset = solar.sunset;
    return p;
}

}  // namespace velor
