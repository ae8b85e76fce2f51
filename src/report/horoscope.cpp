#include "report/horoscope.h"

#include <array>
#include <cstdio>

#include "calendar/gregorian.h"
#include "calendar/tamil.h"
#include "report/square_chart.h"
#include "report/notice.h"
#include "report/page.h"
#include "report/report_formatters.h"
#include "base/angles.h"
#include "ephemeris/moon.h"
#include "ephemeris/planet_positions.h"
#include "ephemeris/sun.h"
#include "reckoning/ayanamsa.h"
#include "report/body_lines.h"
#include "reckoning/lagnam.h"
#include "reckoning/navaamsam.h"
#include "reckoning/thithi.h"

namespace velor {

const std::array<BodyLabel, 10> body_labels = {{
    {30, "LAGNAM-EASTERN HORIZON:", slot_lagnam},
    {31, "NYAYIRU-SOORYA-SUN:    ", slot_sun},
    {32, "THINGAL-CHANDRA-MOON:  ", slot_moon},
    {33, "SEVVAAY-KUJA-MARS:     ", slot_mars},
    {34, "BUDHAN-BUDHA-MERCURY:  ", slot_mercury},
    {35, "VIYAAZHAN-GURU-JUPITER:", slot_jupiter},
    {36, "VELLI-SHUKRA-VENUS:    ", slot_venus},
    {37, "SANI-SHANI-SATURN:     ", slot_saturn},
    {38, "RAHU-RAHU-ASCNDNG NODE:", slot_rahu},
    {39, "KETHU-KETU-DESNDG NODE:", slot_ketu},
}};

void cast_horoscope(Run& run) {
    constexpr int base = cell(0, 0);
    Page& page = run.page;
    std::array<char, 96> scratch{};

    // 1. The banner and the note at the foot of the page.
    put_text(page, base, 5, 56, banner_line);
    put_text(page, base, 8, 57, "NOTE: Not responsible for errors and omissions.");

    // 2. The Tamil date line.
    run.tamil = day_time_to_tamil(run.now);
    format_date_line(page, base, 8, 4, run.tamil, tamil_month_names, tamil_weekday_names);

    // 3. The year name, over whatever the date line left from column 51 on.
    std::snprintf(scratch.data(), scratch.size(), ", %s varsham.",
                  year_names[static_cast<std::size_t>(year_name_index(run.tamil.year))]);
    put_text(page, base, 51, 4, scratch.data());

    // 4. The Moon, then the Sun.
    run.moon = moon_position(run.now);
    run.sun = sun_position(run.now);

    // 5. and 6. The phase angle and the lunations around the instant.
    run.phase = moon_phase_angle(run.sun, run.moon);
    run.n1 = last_new_moon(run.now);
    run.f1 = last_full_moon(run.now);
    run.n2 = last_new_moon(DayTime{run.n1.day + 35, 0});
    run.f2 = last_full_moon(DayTime{run.f1.day + 35, 0});

    // 7. The thithi line: the half from the sign of the value.
    double v = thithi_value(run.phase, run.n1, run.n2, run.f1, run.f2);
    run.paksha_index = 1;
    if (v < 0.0) {
        run.paksha_index = 0;
        v = -v;
    }
    run.thithi = v;
    std::snprintf(scratch.data(), scratch.size(), "MOON PHASE (thithi): %s %5.2lf",
                  paksha_names[static_cast<std::size_t>(run.paksha_index)], v);
    put_text(page, base, 8, 5, scratch.data());

    // 8. The nakshatra line, from the Moon's tropical longitude.
    format_nakshatra_line(scratch, run.now, run.moon);
    put_text(page, base, 8, 6, scratch.data());

    // 9. to 11. The rest of the body table.
    BodyTable& bodies = run.bodies;
    planet_positions(run.now, run.sun, bodies);
    bodies[slot_rahu].longitude = moon_mean_node(run.now);
    bodies[slot_rahu].latitude = 0.0;
    bodies[slot_ketu] = bodies[slot_rahu];
    bodies[slot_ketu].longitude = bodies[slot_rahu].longitude + 3.141592654;
    bodies[slot_moon] = run.moon;
    bodies[slot_sun] = run.sun;
    bodies[slot_lagnam].longitude = lagnam_longitude(run.gregorian, run.observer);

    // 12. The sidereal pass; the longitudes stay unreduced. The table on
    // either side of it is kept for whoever reads the run afterwards.
    run.tropical = bodies;
    run.ayanamsa = ayanamsa(run.now);
    for (int slot = slot_lagnam; slot >= slot_moon; --slot) {
        bodies[static_cast<std::size_t>(slot)].longitude =
            sidereal_longitude(run.now, bodies[static_cast<std::size_t>(slot)].longitude);
    }
    run.sidereal = bodies;

    // 13. The body lines: labels first, then the values.
    for (const BodyLabel& label : body_labels) put_text(page, base, 8, label.row, label.text);
    for (const BodyLabel& label : body_labels) {
        format_body_line(page, base, 31, label.row,
                         bodies[static_cast<std::size_t>(label.slot)].longitude);
    }

    // 14. to 16. The sign chart, then the navaamsam chart beside it.
    draw_square_chart(page, cell(8, 7), bodies, "  Velor  ");
    to_navaamsam(bodies);
    draw_square_chart(page, cell(8, 40), bodies, "Navaamsam");
}

}  // namespace velor
