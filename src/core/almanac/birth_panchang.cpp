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
    const LimbParts parts = limb_parts_at(zodiac, instant);
    p.thithi = parts.thithi + 1;
    p.paksha_index = thithi_paksha_index(p.thithi);
    p.nakshatra = parts.nakshatra + 1;
    p.pada = parts.pada % 4 + 1;
    p.yoga = parts.yoga + 1;
    p.karana = parts.karana + 1;

    // Local mean time: four minutes of clock to a degree of longitude.
    const int zone_minutes = static_cast<int>(std::lround(rad_to_deg(place.longitude) * 4.0));
    const std::int64_t at = seconds_of(instant);
    const HinduDaySun day = hindu_day_sun(at, local_date_at(at, zone_minutes), zone_minutes, place,
                                          SunriseDefinition::hindu);
    p.vara = day.date.weekday;
    p.sunrise = day.sunrise;
    p.sunset = day.sunset;
    return p;
}

BirthPanchang horoscope_birth_panchang(const Horoscope& h) {
    return birth_panchang(h.now, h.place, birth_panchang_zodiac(h.ayanamsa_choice));
}

}  // namespace velor
