#include "horoscope/horoscope.h"

#include <cstddef>

#include "calendar/gregorian.h"
#include "calendar/tamil.h"
#include "ephemeris/moon.h"
#include "ephemeris/planet_positions.h"
#include "ephemeris/sun.h"
#include "reckoning/ayanamsa.h"
#include "reckoning/lagnam.h"
#include "reckoning/thithi.h"
#include "vargas/varga_table.h"

namespace velor {

Horoscope compute_horoscope(DayTime now, Observer place, const AyanamsaChoice& choice) {
    Horoscope h;
    h.now = now;
    h.gregorian = day_time_to_gregorian(now);
    h.place = place;

    h.tamil = day_time_to_tamil(now);
    h.year_name_index = year_name_index(h.tamil.year);

    h.moon = moon_position(now);
    h.sun = sun_position(now);

    h.phase = moon_phase_angle(h.sun, h.moon);
    // n2 and f2 are the lunations last_new_moon and last_full_moon find 35
    // days after the days of n1 and f1.
    const LunationPair new_moons = new_moons_around(now);
    const LunationPair full_moons = full_moons_around(now);
    h.n1 = new_moons.latest;
    h.f1 = full_moons.latest;
    h.n2 = new_moons.next;
    h.f2 = full_moons.next;

    // The half comes from the sign of the value.
    double v = thithi_value(h.phase, h.n1, h.n2, h.f1, h.f2);
    h.paksha_index = 1;
    if (v < 0.0) {
        h.paksha_index = 0;
        v = -v;
    }
    h.thithi = v;

    BodyTable bodies{};
    planet_positions(now, h.sun, bodies);
    bodies[slot_rahu].longitude = moon_mean_node(now);
    bodies[slot_rahu].latitude = 0.0;
    bodies[slot_ketu] = bodies[slot_rahu];
    bodies[slot_ketu].longitude = bodies[slot_rahu].longitude + 3.141592654;
    bodies[slot_moon] = h.moon;
    bodies[slot_sun] = h.sun;
    bodies[slot_lagnam].longitude = lagnam_longitude(h.gregorian, place);
    h.tropical = bodies;

    // The sidereal pass, Lagnam first; the longitudes stay unreduced.
    h.ayanamsa_choice = choice;
    if (choice.model == AyanamsaModel::velor) {
        h.ayanamsa = ayanamsa(now);
        for (int slot = slot_lagnam; slot >= slot_moon; --slot) {
            bodies[static_cast<std::size_t>(slot)].longitude =
                sidereal_longitude(now, bodies[static_cast<std::size_t>(slot)].longitude);
        }
    } else {
        h.ayanamsa = ayanamsa_radians(choice, now);
        for (int slot = slot_lagnam; slot >= slot_moon; --slot) {
            double& longitude = bodies[static_cast<std::size_t>(slot)].longitude;
            longitude = slot == slot_moon ? sidereal_from_true_equinox(choice, now, longitude)
                                          : sidereal_from_mean_equinox(choice, now, longitude);
        }
    }
    h.sidereal = bodies;

    h.navaamsam = varga_bodies(navaamsam_varga(), bodies);
    h.motion = body_motion(now, place, choice, h.sidereal, &moon_mean_node);
    return h;
}

}  // namespace velor
