#include "horoscope/horoscope.h"

#include <cstddef>

#include "base/angles.h"
#include "calendar/gregorian.h"
#include "calendar/instant_seconds.h"
#include "calendar/tamil.h"
#include "ephemeris/moon.h"
#include "ephemeris/moon_node.h"
#include "ephemeris/planet_positions.h"
#include "ephemeris/sun.h"
#include "reckoning/ayanamsa.h"
#include "reckoning/lagnam.h"
#include "reckoning/thithi.h"
#include "vargas/varga_table.h"

namespace velor {

Horoscope compute_horoscope(DayTime now, Observer place, const AyanamsaChoice& choice,
                            NodeModel node) {
    Horoscope h;
    h.true_node = node == NodeModel::true_node;
    const NodeLongitude rahu = h.true_node ? &moon_true_node : &moon_mean_node;
    h.now = now;
    h.gregorian = day_time_to_gregorian(now);
    h.place = place;

    h.tamil = day_time_to_tamil(now);
    h.year_name_index = year_name_index(h.tamil.year);

    // The theory at TT (UT under velor, whose page reads its instant as the
    // theory's own); the lunations are the theory's too, told in UT below.
    const DayTime theory = theory_instant(choice, now);
    const std::int64_t lead = theory_lead_seconds(choice, now);
    h.delta_t_seconds = lead;
    const bool modern = choice.model != AyanamsaModel::velor;
    h.moon = moon_position(theory);
    const BodyPosition geometric_sun = sun_position(theory);
    h.sun = geometric_sun;
    // The Sun seen in the modern zodiacs: the aberration added.
    if (modern) h.sun.longitude += deg_to_rad(aberration_arcsec / 3600.0);

    // The phase reads the geometric Sun, as the lunations' phases do.
    h.phase = moon_phase_angle(geometric_sun, h.moon);
    // n2 and f2 are the lunations last_new_moon and last_full_moon find 35
    // days after the days of n1 and f1.
    const LunationPair new_moons = new_moons_around(theory);
    const LunationPair full_moons = full_moons_around(theory);

    // The half comes from the sign of the value.
    double v = thithi_value(h.phase, new_moons.latest, new_moons.next, full_moons.latest,
                            full_moons.next);
    h.paksha_index = 1;
    if (v < 0.0) {
        h.paksha_index = 0;
        v = -v;
    }
    h.thithi = v;
    const auto in_ut = [&](DayTime t) { return day_time_of(seconds_of(t) - lead); };
    h.n1 = in_ut(new_moons.latest);
    h.f1 = in_ut(full_moons.latest);
    h.n2 = in_ut(new_moons.next);
    h.f2 = in_ut(full_moons.next);

    BodyTable bodies{};
    planet_positions(theory, geometric_sun, bodies);
    bodies[slot_rahu].longitude = rahu(theory);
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
        h.ayanamsa = ayanamsa_radians(choice, theory);
        for (int slot = slot_lagnam; slot >= slot_moon; --slot) {
            double& longitude = bodies[static_cast<std::size_t>(slot)].longitude;
            const bool true_equinox =
                slot == slot_moon || (h.true_node && (slot == slot_rahu || slot == slot_ketu));
            longitude = true_equinox ? sidereal_from_true_equinox(choice, theory, longitude)
                                     : sidereal_from_mean_equinox(choice, theory, longitude);
        }
    }
    h.sidereal = bodies;

    h.navaamsam = varga_bodies(navaamsam_varga(), bodies);
    h.motion = body_motion(now, place, choice, h.sidereal, rahu);
    return h;
}

}  // namespace velor
