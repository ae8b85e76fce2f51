/*
 * Reads a choice of ayanamsa from text and turns tropical longitudes into sidereal ones under it.
 * The text becomes a plain value holding a model, an epoch, the degrees at that epoch and a
 * display name; the later calls read that value and share no other state. The mean models run
 * through one formula, which adds the general precession since the epoch, while velor and tropical
 * branch off before it. A UT instant has to be turned into the theory's instant first, as
 * moon_sidereal_longitude does.
 */
#include "reckoning/ayanamsa_choice.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "base/angles.h"
#include "calendar/gregorian.h"
#include "calendar/instant_seconds.h"
#include "ephemeris/delta_t.h"
#include "ephemeris/moon.h"
#include "ephemeris/nutation.h"
#include "reckoning/ayanamsa.h"

namespace velor {
namespace {

// J2000.0 is JD 2451545.0, 36525 days after the DayTime epoch.
constexpr double j2000_days = 36525.0;

struct NamedModel {
    const char* name;
    AyanamsaModel model;
    double epoch_julian_day;
    double epoch_degrees;
};

// velor_ayanamsa and lahiri_ayanamsa take rows 0 and 1 by index, so those two must keep their
// places. The zeros of velor and tropical do not serve as an epoch, since ayanamsa_radians answers
// both models without one.
constexpr NamedModel named_models[] = {
    {"velor", AyanamsaModel::velor, 0.0, 0.0},
    {"lahiri", AyanamsaModel::lahiri, 2435553.5, 23.245560955},
    {"raman", AyanamsaModel::raman, 2415020.0, 21.014210013},
    {"krishnamurti", AyanamsaModel::krishnamurti, 2415020.0, 22.363659013},
    {"fagan-bradley", AyanamsaModel::fagan_bradley, 2433282.42346, 24.041929837},
    {"tropical", AyanamsaModel::tropical, 0.0, 0.0},
};

AyanamsaChoice named(const NamedModel& m) {
    AyanamsaChoice choice;
    choice.model = m.model;
    // From a Julian day to days from the DayTime epoch: lahiri gives 2435553.5 - 2415020.0 =
    // 20533.5.
    choice.epoch_days = m.epoch_julian_day - 2415020.0;
    choice.epoch_degrees = m.epoch_degrees;
    // At most 39 characters go into the zeroed array of 40, so a zero stays at the end.
    std::strncpy(choice.name.data(), m.name, choice.name.size() - 1);
    return choice;
}

bool all_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return c >= '0' && c <= '9'; });
}

int number_of(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// "YYYY-MM-DD", a date that exists, as days from the epoch at 0h UT.
std::optional<double> epoch_of(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const std::string_view y = text.substr(0, 4), m = text.substr(5, 2), d = text.substr(8, 2);
    if (!all_digits(y) || !all_digits(m) || !all_digits(d)) return std::nullopt;
    CalendarTime date{};
    date.year = static_cast<std::int16_t>(number_of(y));
    date.month = static_cast<std::int16_t>(number_of(m));
    date.day = static_cast<std::int16_t>(number_of(d));
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31)
        return std::nullopt;
    const DayTime t = date_to_day_time(date);
    // A day past its month's end counts on into the next month: refused.
    const CalendarTime back = day_time_to_gregorian(t);
    // 2023-02-29 comes back as March 1 and fails here.
    if (back.month != date.month || back.day != date.day) return std::nullopt;
    return day_time_days(t);
}

// An optional sign, digits, and optionally a point and more digits.
std::optional<double> degrees_of(std::string_view text) {
    std::string_view body = text;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) body.remove_prefix(1);
    const std::size_t point = body.find('.');
    const std::string_view whole = body.substr(0, point);
    // The form is checked by hand because from_chars would also take "1e2", "inf" and "nan". An
    // empty whole part fails, so ".5" is refused, and "5." fails the next test.
    if (!all_digits(whole)) return std::nullopt;
    if (point != std::string_view::npos && !all_digits(body.substr(point + 1)))
        return std::nullopt;
    double value = 0.0;
    // from_chars accepts a minus sign but no plus, so a plus is stepped over. text[0] exists,
    // since whole was found not empty.
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value > 360.0 || value < -360.0) return std::nullopt;
    return value;
}

// Takes the precession from the epoch to t, both counted from J2000.0, and adds it to the epoch's
// value. For lahiri at J2000.0, now is 0 and epoch about -0.4378 centuries, where the precession
// is about -2201.5 seconds of arc; the difference over 3600 adds about 0.6115 to 23.2456, giving
// about 23.857 degrees.
double mean_ayanamsa_degrees(const AyanamsaChoice& choice, DayTime t) {
    const double now = (day_time_days(t) - j2000_days) / 36525.0;
    const double epoch = (choice.epoch_days - j2000_days) / 36525.0;
    return choice.epoch_degrees +
           (general_precession_arcsec(now) - general_precession_arcsec(epoch)) / 3600.0;
}

}  // namespace

namespace {

// Whether text is lower_case written in any case (ASCII letters).
bool same_letters_any_case(std::string_view text, std::string_view lower_case) {
    if (text.size() != lower_case.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lower_case[i]) return false;
    }
    return true;
}

// Other names the almanacs use for a named ayanamsa.
struct Alias {
    std::string_view alias;
    std::string_view name;
};
constexpr Alias aliases[] = {{"chitrapaksha", "lahiri"}, {"kp", "krishnamurti"}};

}  // namespace

std::optional<AyanamsaChoice> parse_ayanamsa(std::string_view text) {
    for (const Alias& a : aliases) {
        // The alias is swapped for the model's name, so the loop below finds it and the choice
        // shows that name.
        if (same_letters_any_case(text, a.alias)) text = a.name;
    }
    for (const NamedModel& m : named_models) {
        if (same_letters_any_case(text, m.name)) return named(m);
    }
    constexpr std::string_view prefix = "user:";
    // A text under five characters fails here on its length, so the prefix can be cut off below
    // without a further check.
    if (!same_letters_any_case(text.substr(0, prefix.size()), prefix)) return std::nullopt;
    AyanamsaChoice choice;
    // The name must hold the text and a closing zero, so 39 characters are the most; prefix, date
    // and colon use 16 of them, leaving 23 for the degrees.
    if (text.size() >= choice.name.size()) return std::nullopt;
    const std::string_view rest = text.substr(prefix.size());
    if (rest.size() < 12 || rest[10] != ':') return std::nullopt;
    const auto epoch = epoch_of(rest.substr(0, 10));
    const auto degrees = degrees_of(rest.substr(11));
    if (!epoch || !degrees) return std::nullopt;
    choice.model = AyanamsaModel::user;
    choice.epoch_days = *epoch;
    choice.epoch_degrees = *degrees;
    // The name as the outputs show it: the prefix in small letters.
    std::copy(prefix.begin(), prefix.end(), choice.name.begin());
    std::copy(rest.begin(), rest.end(), choice.name.begin() + prefix.size());
    return choice;
}

AyanamsaChoice velor_ayanamsa() { return named(named_models[0]); }
AyanamsaChoice lahiri_ayanamsa() { return named(named_models[1]); }

std::int64_t theory_lead_seconds(const AyanamsaChoice& choice, DayTime ut) {
    if (choice.model == AyanamsaModel::velor) return 0;
    return std::llround(delta_t_seconds(ut));
}

DayTime theory_instant(const AyanamsaChoice& choice, DayTime ut) {
    return day_time_of(seconds_of(ut) + theory_lead_seconds(choice, ut));
}

double general_precession_arcsec(double t) {
    // The terms in the order of the standard's own formula.
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t, t5 = t4 * t;
    return 5028.796195 * t + 1.1054348 * t2 + 0.00007964 * t3 - 0.000023857 * t4 -
           0.0000000383 * t5;
}

double ayanamsa_radians(const AyanamsaChoice& choice, DayTime t) {
    switch (choice.model) {
        case AyanamsaModel::velor: return ayanamsa(t);
        case AyanamsaModel::tropical: return 0.0;
        // A new model falls in here unless it gets its own case, and so needs a real epoch and
        // value.
        default: return mean_ayanamsa_degrees(choice, t) * radians_per_degree;
    }
}

double sidereal_from_mean_equinox(const AyanamsaChoice& choice, DayTime t, double longitude) {
    if (choice.model == AyanamsaModel::velor) return sidereal_longitude(t, longitude);
    return longitude - ayanamsa_radians(choice, t);
}

double sidereal_from_true_equinox(const AyanamsaChoice& choice, DayTime t, double longitude) {
    return sidereal_from_true_equinox(choice, t, longitude, nutation_in_longitude(t));
}

double sidereal_from_true_equinox(const AyanamsaChoice& choice, DayTime t, double longitude,
                                  double nutation_longitude) {
    switch (choice.model) {
        case AyanamsaModel::velor: return sidereal_longitude(t, longitude);
        case AyanamsaModel::tropical: return longitude;
        // A longitude on the true equinox has the nutation in it, so that is taken out along with
        // the mean ayanamsa.
        default: return longitude - (ayanamsa_radians(choice, t) + nutation_longitude);
    }
}

double moon_sidereal_longitude(const AyanamsaChoice& choice, DayTime ut) {
    // t serves both the Moon and the ayanamsa. theory_instant is applied once; passing t through
    // it again would add Delta T twice.
    const DayTime t = theory_instant(choice, ut);
    const MoonLongitude moon = moon_longitude_and_nutation(t);
    return sidereal_from_true_equinox(choice, t, moon.longitude, moon.nutation);
}

}  // namespace velor
