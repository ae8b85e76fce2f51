/*
 * Writes a horoscope as a plain text table: heading, bodies, birth panchang, dasa balance and, if
 * asked for, divisional charts. horoscope_table_text calls one append function for each section on
 * a shared string and puts the blank lines between them itself. The small functions at the top
 * turn angles and instants into text. The birth panchang is reckoned here from the horoscope's
 * instant and place, while the dasa comes ready from the caller.
 */
#include "text/horoscope_table.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "almanac/birth_panchang.h"
#include "almanac/limb_names.h"
#include "calendar/gregorian.h"
#include "dasa/dasa_lords.h"
#include "reckoning/sign_names.h"
#include "reckoning/thithi.h"
#include "reckoning/zodiac_division.h"
#include "report/dasa_table.h"
#include "svg/chart_contents.h"
#include "vargas/varga_table.h"

namespace velor {
namespace {

// The bodies' names, by slot.
constexpr std::array<const char*, 10> body_names = {
    "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Rahu", "Ketu", "Sun", "Lagnam"};

// The result is cut at 199 characters. The values go straight to snprintf, so a std::string must
// be passed as its c_str() and each type must match its format.
std::string formatted(const char* format, auto... values) {
    char text[200];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// "263 58' 12\"" for degrees in [0, 360], truncated to the second.
std::string longitude_text(double degrees) {
    // Truncating keeps a longitude on its own side of a boundary: 29.9999 degrees reads 29 59'
    // 59", where rounding would show 30 00' 00", the start of the next sign.
    const long seconds = static_cast<long>(degrees * 3600.0);
    return formatted("%3ld %02ld' %02ld\"", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// An angle of the place to the nearest second with its hemisphere letter.
std::string place_angle(double degrees, char positive, char negative) {
    // Rounding to whole seconds comes before the split, so no field can show 60: 79.99999 degrees
    // becomes 288000 seconds and reads 80:00:00. The sign is taken off first, as the letter
    // carries it.
    const long seconds = std::lround(std::fabs(degrees) * 3600.0);
    return formatted("%ld:%02ld:%02ld %c", seconds / 3600, seconds / 60 % 60, seconds % 60,
                     degrees < 0.0 ? negative : positive);
}

// "+23:38:12", the ayanamsa to the nearest second.
std::string signed_dms(double degrees) {
    const long seconds = std::lround(std::fabs(degrees) * 3600.0);
    return formatted("%c%ld:%02ld:%02ld", degrees < 0.0 ? '-' : '+', seconds / 3600,
                     seconds / 60 % 60, seconds % 60);
}

// "HH:MM:SS" of a UT instant (seconds from the epoch) in the zone, or "none".
std::string clock_text(const std::optional<std::int64_t>& ut_seconds, int zone_minutes) {
    if (!ut_seconds) return "none";
    // The epoch falls at noon, so half a day is added to count from midnight: instant 0 reads
    // 12:00:00 in zone 0 and 17:30:00 in a zone of 330 minutes.
    const std::int64_t local = *ut_seconds + 43200 + std::int64_t{zone_minutes} * 60;
    // The % of a negative number is negative in C++, hence the second step: -3600 becomes 82800,
    // which is 23:00:00. The date is dropped, so a time on a neighbouring day looks like any
    // other.
    const std::int64_t in_day = ((local % 86400) + 86400) % 86400;
    return formatted("%02d:%02d:%02d", static_cast<int>(in_day / 3600),
                     static_cast<int>(in_day / 60 % 60), static_cast<int>(in_day % 60));
}

void append_heading(std::string& out, const HoroscopeRequest& request, const Horoscope& h) {
    const std::string_view name(request.name.data());
    out += "Horoscope" + (name.empty() ? std::string() : " of " + std::string(name)) + "\n";
    CalendarTime local = request.local;
    out += "Born " + date_time_text(local, ' ') + " " + zone_text(request.zone_minutes) + " (" +
           date_time_text(request.ut, ' ') + " UT)\n";
    out += "Place " + place_angle(request.longitude_degrees, 'E', 'W') + ", " +
           place_angle(request.latitude_degrees, 'N', 'S') + "\n";
    // The name comes from the request but the value from the horoscope, which holds it in radians.
    out += "Ayanamsa " + std::string(request.ayanamsa.name.data()) + " " +
           signed_dms(rad_to_deg(h.ayanamsa)) + "\n";
    out += std::string("Rahu the ") + (h.true_node ? "true (osculating) node" : "mean node") +
           ", Ketu opposite\n";
}

// One line per body; R only for the five planets, as the pictures mark them.
void append_bodies(std::string& out, const Horoscope& h) {
    out += formatted("%-11s %-11s  %-11s%-14s%4s  %-11s%8s R C\n", "Body", "Longitude", "Sign",
                     "Nakshatra", "Pada", "Navaamsam", "Speed");
    for (const int slot : report_order) {
        const auto s = static_cast<std::size_t>(slot);
        // Sign, nakshatra and pada are all taken from this unrounded longitude; only the printed
        // degrees go through body_line_degrees.
        const double sidereal = h.sidereal[s].longitude;
        const ZodiacDivision sign = sign_position(sidereal);
        const ZodiacDivision nakshatra = nakshatra_position(sidereal);
        const std::string_view marks = motion_marks(slot, h.motion[s]);
        const bool retrograde = marks.find("(R)") != std::string_view::npos;
        const bool combust = marks.find("(C)") != std::string_view::npos;
        // The pada is the quarter of the nakshatra, by whole-number division: 24 percent gives 1,
        // 25 gives 2 and 99 gives 4. The string behind longitude_text's c_str() lives until the
        // end of this statement, long enough for the call.
        out += formatted("%s %-8s %s  %-11s%-14s%4d  %-11s%8.3f %c %c\n", body_codes[s],
                         body_names[s], longitude_text(body_line_degrees(sidereal)).c_str(),
                         tamil_sign_name(sign.index),
                         nakshatra_spelling(nakshatra.index),
                         nakshatra.percent / 25 + 1,
                         tamil_sign_name(chart_sign_index(h.navaamsam[s].longitude)),
                         h.motion[s].speed_degrees_per_day, retrograde ? 'R' : '-',
                         combust ? 'C' : '-');
    }
    out += "Speed in degrees a day; R retrograde, C combust (the classical orbs)\n";
}

void append_panchang(std::string& out, const Horoscope& h, int zone_minutes) {
    // The panchang's zodiac is derived from the horoscope's choice and need not be the ayanamsa of
    // the heading, so the section names its own.
    const AyanamsaChoice zodiac = birth_panchang_zodiac(h.ayanamsa_choice);
    const BirthPanchang p = birth_panchang(h.now, h.place, zodiac);
    out += "The birth's panchang, the day from sunrise\n";
    out += "  Zodiac     " + std::string(zodiac.name.data()) + "\n";
    out += formatted("  Thithi     %2d %s, %s\n", p.thithi, thithi_name(p.thithi),
                     paksha_names[static_cast<std::size_t>(p.paksha_index)]);
    // Numbers are printed counting from 1. The nakshatra and yoga lookups count from 0 and need
    // one less, while thithi_name and karana_name take the number as it is.
    out += formatted("  Nakshatra  %2d %s, pada %d\n", p.nakshatra,
                     nakshatra_spelling(p.nakshatra - 1), p.pada);
    out += formatted("  Yoga       %2d %s\n", p.yoga, yoga_names[static_cast<std::size_t>(p.yoga - 1)]);
    out += formatted("  Karana     %2d %s\n", p.karana, karana_name(p.karana));
    // A sunrise or sunset that has no value prints as "none".
    out += formatted("  Vara       %s (%s), sunrise %s, sunset %s\n",
                     english_weekday_names[static_cast<std::size_t>(p.vara)],
                     tamil_weekday_names[static_cast<std::size_t>(p.vara)],
                     clock_text(p.sunrise, zone_minutes).c_str(),
                     clock_text(p.sunset, zone_minutes).c_str());
}

void append_dasa_balance(std::string& out, const Dasa& dasa) {
    const DasaBalance& b = dasa.balance;
    // The share run is truncated, so 0.999 shows 99% and a nakshatra not yet finished does not
    // read 100%.
    out += formatted("Vimshottari dasa (year of %.10g days): Moon in %s, %d%% run\n",
                     dasa.year_days, nakshatra_spelling(dasa.nakshatra),
                     static_cast<int>(dasa.elapsed_fraction * 100));
    out += formatted("  Balance at birth: the dasa of %s, %d years %d months %.2f days\n",
                     dasa_lords[static_cast<std::size_t>(b.lord)].name, b.years, b.months, b.days);
}

// The charts' signs, one column of four for each of up to sixteen charts.
void append_vargas(std::string& out, const Horoscope& h, const VargaList& list) {
    out += "Divisional charts: the sign of each body, 1 Mesham to 12 Meenam\n";
    // Four blanks stand over the body codes and each chart takes four columns, so sixteen charts
    // make lines of 68.
    std::string heading = "    ";
    for (int k = 0; k < list.count; ++k)
        heading += formatted("%4s", varga_table[static_cast<std::size_t>(list.rows[k])].code);
    out += heading + "\n";
    for (const int slot : report_order) {
        std::string line = formatted("%-4s", body_codes[static_cast<std::size_t>(slot)]);
        for (int k = 0; k < list.count; ++k) {
            // list.rows holds indexes into varga_table; the heading reads the same entry at the
            // same k, which keeps codes and signs in line.
            const VargaDescriptor& varga = varga_table[static_cast<std::size_t>(list.rows[k])];
            line += formatted("%4d", varga_sign(varga, h.sidereal[static_cast<std::size_t>(slot)].longitude) + 1);
        }
        out += line + "\n";
    }
}

}  // namespace

// Nothing here checks that the three arguments belong together: the heading's birth data come from
// the request, the positions from the horoscope and the balance from the dasa.
std::string horoscope_table_text(const HoroscopeRequest& request, const Horoscope& horoscope,
                                 const Dasa& dasa) {
    std::string out;
    append_heading(out, request, horoscope);
    out.push_back('\n');
    append_bodies(out, horoscope);
    out.push_back('\n');
    append_panchang(out, horoscope, request.zone_minutes);
    out.push_back('\n');
    append_dasa_balance(out, dasa);
    // With no charts listed, both the section and the blank line before it are left out.
    if (request.chart.json_vargas.count > 0) {
        out.push_back('\n');
        append_vargas(out, horoscope, request.chart.json_vargas);
    }
    return out;
}

}  // namespace velor
