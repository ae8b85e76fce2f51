#include "ephemeris/nutation.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "base/angles.h"

namespace velor {
namespace {

// One term: (c0 + cT * T) times the sine (longitude) or cosine (obliquity) of
// an integer combination of 2L, 2L', m, m' and n. The combination is summed in
// that order, which reproduces the grouping of every published argument
// (adding a zero multiple is exact).
struct NutationTerm {
    double c0;
    double cT;
    int two_l;
    int two_l_moon;
    int m;
    int m_moon;
    int n;
};

// Source: the nutation of 1900 January 0.5 in 13 terms in longitude and 9
// in obliquity, in the arguments L, L', M, M' and the node, of
// J. Meeus, Astronomical Formulae for Calculators (Willmann-Bell), chapter on
// nutation, as programmed in P. Duffett-Smith, Astronomy with your Personal
// Computer (Cambridge University Press, 2nd ed. 1990), routine NUTAT. Row 9
// of the longitude pairs m' with 2L, the Sun's doubled longitude, where the
// published argument is 2L' + m'; the figures depend on the row as it is.
// Nutation in longitude, seconds of arc, in published order.
static constexpr std::array<NutationTerm, 13> longitude_terms = {{
    {-17.2327, -0.01737, 0, 0, 0, 0, 1},
    {-1.2729, -0.00013, 1, 0, 0, 0, 0},
    {0.2088, 0.0, 0, 0, 0, 0, 2},
    {-0.2037, 0.0, 0, 1, 0, 0, 0},
    {0.1261, -0.00031, 0, 0, 1, 0, 0},
    {0.0675, 0.0, 0, 0, 0, 1, 0},
    {-0.0497, 0.00012, 1, 0, 1, 0, 0},
    {-0.0342, 0.0, 0, 1, 0, 0, -1},
    {-0.0261, 0.0, 1, 0, 0, 1, 0},
    {0.0214, 0.0, 1, 0, -1, 0, 0},
    {-0.0149, 0.0, 1, -1, 0, 1, 0},
    {0.0124, 0.0, 1, 0, 0, 0, -1},
    {0.0114, 0.0, 0, 1, 0, -1, 0},
}};

// Nutation in obliquity, seconds of arc, in published order.
static constexpr std::array<NutationTerm, 9> obliquity_terms = {{
    {9.21, 0.00091, 0, 0, 0, 0, 1},
    {0.5522, -0.00029, 1, 0, 0, 0, 0},
    {-0.0904, 0.0, 0, 0, 0, 0, 2},
    {0.0884, 0.0, 0, 1, 0, 0, 0},
    {0.0216, 0.0, 1, 0, 1, 0, 0},
    {0.0183, 0.0, 0, 1, 0, 0, -1},
    {0.0113, 0.0, 0, 1, 0, 1, 0},
    {-0.0093, 0.0, 1, 0, -1, 0, 0},
    {-0.0066, 0.0, 1, 0, 0, 0, -1},
}};

struct NutationArguments {
    double two_l, two_l_moon, m, m_moon, n;
};

// Each row is a template argument, so its multiples and coefficients are
// constants to the compiler, which may only fold what IEEE arithmetic makes
// exact (x times 1 is x, times 2 is x + x).
template <NutationTerm term>
double argument(const NutationArguments& a) {
    return (((term.two_l * a.two_l + term.two_l_moon * a.two_l_moon) + term.m * a.m) +
            term.m_moon * a.m_moon) +
           term.n * a.n;
}

// Written out row by row, from the first to the last (a comma fold runs left
// to right). Each sum is kept out of line: in one body the compiler would take
// a longitude row's sine and an obliquity row's cosine of the same argument
// from one sincos, and glibc's sincos does not always give sin's last bit.
template <const auto& terms, std::size_t... row>
double sum_sines(const NutationArguments& a, double t, std::index_sequence<row...>) {
    double sum = 0.0;
    ((sum = sum + (terms[row].c0 + terms[row].cT * t) * std::sin(argument<terms[row]>(a))), ...);
    return sum;
}

template <const auto& terms, std::size_t... row>
double sum_cosines(const NutationArguments& a, double t, std::index_sequence<row...>) {
    double sum = 0.0;
    ((sum = sum + (terms[row].c0 + terms[row].cT * t) * std::cos(argument<terms[row]>(a))), ...);
    return sum;
}

[[gnu::noinline]] double longitude_sum(const NutationArguments& a, double t) {
    return sum_sines<longitude_terms>(a, t, std::make_index_sequence<longitude_terms.size()>{});
}

[[gnu::noinline]] double obliquity_sum(const NutationArguments& a, double t) {
    return sum_cosines<obliquity_terms>(a, t, std::make_index_sequence<obliquity_terms.size()>{});
}

}  // namespace

double mean_obliquity(DayTime t) {
    const double big_t = day_time_centuries(t);
    const double x = ((big_t * -0.00118 + 0.00593) * big_t + 46.845) * big_t;
    return (23.45229444 - x / 3600.0) * 0.01745329252;
}

namespace {

struct NutationInstant {
    NutationArguments arguments;
    double big_t;
};

NutationInstant nutation_instant(DayTime t) {
    const double d = day_time_days(t);
    const double big_t = d / 36525.0;
    const double t2 = big_t * big_t;

    const double sun_l = (t2 * 0.000303 + 279.6967) + 360.0 * unit_fraction(big_t * 100.0021358);
    const double moon_l = (270.4342 - t2 * 0.001133) + 360.0 * unit_fraction(big_t * 1336.855231);
    const double sun_m = (358.4758 - t2 * 0.00015) + 360.0 * unit_fraction(big_t * 99.99736056);
    const double moon_m = (t2 * 0.009192 + 296.1046) + 360.0 * unit_fraction(d / 27.55455094);
    const double node = (t2 * 0.002078 + 259.1833) - 360.0 * unit_fraction(big_t * 5.372616667);

    const NutationArguments a = {2 * deg_to_rad(sun_l), 2 * deg_to_rad(moon_l), deg_to_rad(sun_m),
                                 deg_to_rad(moon_m), deg_to_rad(node)};
    return {a, big_t};
}

}  // namespace

double nutation_in_longitude(DayTime t) {
    const NutationInstant n = nutation_instant(t);
    return deg_to_rad(longitude_sum(n.arguments, n.big_t) / 3600.0);
}

double nutation_in_obliquity(DayTime t) {
    const NutationInstant n = nutation_instant(t);
    return deg_to_rad(obliquity_sum(n.arguments, n.big_t) / 3600.0);
}

Nutation nutation(DayTime t) {
    const NutationInstant n = nutation_instant(t);
    return {deg_to_rad(longitude_sum(n.arguments, n.big_t) / 3600.0),
            deg_to_rad(obliquity_sum(n.arguments, n.big_t) / 3600.0)};
}

}  // namespace velor
