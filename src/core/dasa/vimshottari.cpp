#include "dasa/vimshottari.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "dasa/dasa_system.h"
#include "dasa/instants.h"
#include "reckoning/zodiac_division.h"

namespace velor {
namespace {

// The cycle's years squared (120 x 120 for Vimshottari): a mahadasa of y
// years is y x 14400 ticks, its antardasa of z years y x z x 120, and their
// pratyantardasa of w years y x z x w, all whole.
constexpr std::int64_t ticks_per_year_of(const DasaSystem& system) {
    return static_cast<std::int64_t>(system.cycle_years) * system.cycle_years;
}
constexpr double seconds_per_day = 86400.0;
constexpr int months_per_year = 12;

// Turns a tick counted from the start of the birth's mahadasa into an
// instant. Every boundary goes through here, once, so that neighbours share
// theirs and a parent ends on the second its last child ends.
struct Clock {
    const DasaSystem* system;
    DayTime birth;
    double elapsed_ticks;  // from the start of the mahadasa to birth
    double seconds_per_tick;

    DayTime at(std::int64_t tick) const {
        const double seconds = (static_cast<double>(tick) - elapsed_ticks) * seconds_per_tick;
        return add_seconds(birth, std::llround(seconds));
    }
};

void append_period(std::vector<DasaPeriod>& out, const Clock& clock, int lord, std::int64_t start,
                   std::int64_t length, int levels);

// The shares of a parent, one for each lord, starting with the parent's own.
void divide(std::vector<DasaPeriod>& out, const Clock& clock, int parent_lord, std::int64_t start,
            std::int64_t length, int levels) {
    const DasaSystem& system = *clock.system;
    std::int64_t tick = start;
    for (std::size_t k = 0; k < system.lords.size(); ++k) {
        const int lord = next_lord_in(system, parent_lord, static_cast<int>(k));
        const std::int64_t share =
            length * system.lords[static_cast<std::size_t>(lord)].years / system.cycle_years;
        append_period(out, clock, lord, tick, share, levels);
        tick += share;
    }
}

// A period over by birth, or ending on the birth second, is not shown; the
// one running at birth is shown from birth.
void append_period(std::vector<DasaPeriod>& out, const Clock& clock, int lord, std::int64_t start,
                   std::int64_t length, int levels) {
    const DayTime end = clock.at(start + length);
    if (!earlier(clock.birth, end)) return;
    DayTime begin = clock.at(start);
    if (earlier(begin, clock.birth)) begin = clock.birth;
    DasaPeriod period{lord, begin, end, {}};
    if (levels > 1) divide(period.periods, clock, lord, start, length, levels - 1);
    out.push_back(std::move(period));
}

DasaBalance balance_of(const DasaSystem& system, int lord, double elapsed_fraction,
                       double year_days) {
    const double years =
        (1.0 - elapsed_fraction) * system.lords[static_cast<std::size_t>(lord)].years;
    DasaBalance b;
    b.lord = lord;
    b.total_days = years * year_days;
    b.years = static_cast<int>(years);
    const double months = (years - b.years) * months_per_year;
    b.months = static_cast<int>(months);
    b.days = (months - b.months) * year_days / months_per_year;
    return b;
}

}  // namespace

Dasa compute_dasa(const DasaSystem& system, double moon_sidereal_longitude, DayTime birth,
                  double year_days, int depth) {
    // As the report divides the zodiac, so that the lord belongs to the
    // nakshatra the page names. Index 27, from the last 1.6e-9 radian of the
    // turn, is the very start of Aswini.
    const double place = reduce_longitude(moon_sidereal_longitude) * nakshatras_per_radian;
    int nakshatra = static_cast<int>(place);
    const double elapsed = place - nakshatra;
    if (nakshatra >= 27) nakshatra = 0;
    const int lord = dasa_lord_of_nakshatra(system, nakshatra);

    Dasa dasa;
    dasa.year_days = year_days;
    dasa.depth = depth;
    dasa.birth = birth;
    dasa.nakshatra = nakshatra;
    dasa.elapsed_fraction = elapsed;
    dasa.balance = balance_of(system, lord, elapsed, year_days);

    const std::int64_t ticks_per_year = ticks_per_year_of(system);
    const Clock clock{&system, birth,
                      elapsed * system.lords[static_cast<std::size_t>(lord)].years *
                          static_cast<double>(ticks_per_year),
                      year_days * seconds_per_day / static_cast<double>(ticks_per_year)};
    std::int64_t tick = 0;
    for (std::size_t k = 0; k < system.lords.size(); ++k) {
        const int mahadasa_lord = next_lord_in(system, lord, static_cast<int>(k));
        const std::int64_t length =
            system.lords[static_cast<std::size_t>(mahadasa_lord)].years * ticks_per_year;
        append_period(dasa.periods, clock, mahadasa_lord, tick, length, depth);
        tick += length;
    }
    return dasa;
}

Dasa compute_dasa(double moon_sidereal_longitude, DayTime birth, double year_days, int depth) {
    return compute_dasa(vimshottari_system, moon_sidereal_longitude, birth, year_days, depth);
}

}  // namespace velor
