#include "ephemeris/moon.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "base/angles.h"
#include "ephemeris/moon_series.h"
#include "ephemeris/nutation.h"

namespace velor {
namespace {

// The node's mean longitude in degrees, unreduced; it decreases with time.
double mean_node_degrees(double d, double big_t, double t2) {
    return (259.183275 - 360.0 * unit_fraction(d / 6798.363307)) +
           (0.000022 * big_t + 0.002078) * t2;
}

struct SeriesArguments {
    double d, m, m_moon, f;  // radians, each in (-pi, pi]
    double e, e2;            // eccentricity factor and its square
};

// Always formed in the order D, M, M', F: the grouping of the sum decides its
// last bit, and a zero multiple adds nothing. Each row is a template argument,
// so its multiples are constants to the compiler, which may only fold what
// IEEE arithmetic makes exact (x times 1 is x, times 2 is x + x).
template <MoonTerm term>
double argument(const SeriesArguments& a) {
    return ((term.d * a.d + term.m * a.m) + term.m_moon * a.m_moon) + term.f * a.f;
}

// The coefficient is scaled by the factor before it meets the sine or cosine.
template <MoonTerm term>
double scaled_coefficient(const SeriesArguments& a) {
    if constexpr (term.factor == MoonFactor::e) return term.coefficient * a.e;
    if constexpr (term.factor == MoonFactor::e_squared) return term.coefficient * a.e2;
    return term.coefficient;
}

// Written out row by row, from the first to the last (a comma fold runs left
// to right).
template <const auto& series, std::size_t... row>
double sum_sines(const SeriesArguments& a, std::index_sequence<row...>) {
    double sum = 0.0;
    ((sum = sum + scaled_coefficient<series[row]>(a) * std::sin(argument<series[row]>(a))), ...);
    return sum;
}

template <const auto& series>
double sum_sines(const SeriesArguments& a) {
    return sum_sines<series>(a, std::make_index_sequence<series.size()>{});
}

// Row 1 plus the constant term opens the sum; rows 2 onwards follow.
template <std::size_t... row>
double sum_parallax(const SeriesArguments& a, std::index_sequence<0, row...>) {
    constexpr MoonTerm first = parallax_series[0];
    double sum = scaled_coefficient<first>(a) * std::cos(argument<first>(a)) + 0.950724;
    ((sum = sum + scaled_coefficient<parallax_series[row]>(a) *
                      std::cos(argument<parallax_series[row]>(a))),
     ...);
    return sum;
}

// Kept out of line: in one body with the longitude series the compiler would
// take a row's sine and another row's cosine of the same argument from one
// sincos, and glibc's sincos does not always give sin's last bit (at
// 0x1.ad1fb54442d18p+0, for one).
[[gnu::noinline]] double sum_parallax(const SeriesArguments& a) {
    return sum_parallax(a, std::make_index_sequence<parallax_series.size()>{});
}

// The corrected mean elements of an instant and what the series and the
// latitude's factor take from them.
struct MoonElements {
    SeriesArguments args;
    double moon_l;          // the mean longitude, degrees, corrected
    double latitude_factor;  // of the latitude's sum
};

// Kept out of line, as the sums below: every caller then takes each sine
// and cosine from the same instructions, whatever else it computes, so the
// longitude alone and the whole position agree to the last bit. The
// latitude's factor is formed here, as the node's and a3's sines are: the
// compiler takes each sine and cosine pair from one sincos.
[[gnu::noinline]] MoonElements moon_elements(DayTime t) {
    const double d = t.day + t.seconds / 86400.0;
    const double big_t = d / 36525.0;
    const double t2 = big_t * big_t;

    // Mean elements in degrees, unreduced, and their long-period corrections:
    // J. Meeus, Astronomical Formulae for Calculators, chapter on the Moon's
    // position, with each mean motion written as a period in days (the source
    // of the series in moon_series.h).
    double moon_l = (360.0 * unit_fraction(d / 27.32158213) + 270.434164) -
                    (0.001133 - 0.0000019 * big_t) * t2;
    double sun_m = (360.0 * unit_fraction(d / 365.2596407) + 358.475833) -
                   (0.0000033 * big_t + 0.00015) * t2;
    double moon_m = (360.0 * unit_fraction(d / 27.55455094) + 296.104608) +
                    (0.0000144 * big_t + 0.009192) * t2;
    double elong = (360.0 * unit_fraction(d / 29.53058868) + 350.737486) -
                   (0.001436 - 0.0000019 * big_t) * t2;
    double arg_lat = (360.0 * unit_fraction(d / 27.21222039) + 11.250889) -
                     (0.0000003 * big_t + 0.003211) * t2;
    const double node = mean_node_degrees(d, big_t, t2);

    // Long-period corrections, all from the uncorrected node.
    const double a1 = 20.2 * big_t + 51.2;
    const double a2 = (132.87 - 0.0091731 * big_t) * big_t + 346.56;
    const double a3 = deg_to_rad((node + 275.05) - 2.3 * big_t);
    const double node_r = deg_to_rad(node);
    const double s1 = std::sin(deg_to_rad(a1));
    const double s2 = 0.003964 * std::sin(deg_to_rad(a2));
    const double s_node = std::sin(node_r);
    const double s3 = std::sin(a3);

    moon_l = moon_l + 0.000233 * s1 + s2 + 0.001964 * s_node;
    sun_m = sun_m - 0.001778 * s1;
    moon_m = moon_m + 0.000817 * s1 + s2 + 0.002541 * s_node;
    arg_lat = arg_lat + s2 - 0.024691 * s_node - 0.004328 * s3;
    elong = elong + 0.002011 * s1 + s2 + 0.001964 * s_node;

    const double e = 1.0 - (0.00000752 * big_t + 0.002495) * big_t;
    const SeriesArguments args = {deg_to_rad(elong), deg_to_rad(sun_m), deg_to_rad(moon_m),
                                  deg_to_rad(arg_lat), e, e * e};
    const double latitude_factor =
        (1.0 - 0.0004664 * std::cos(node_r)) - 0.0000754 * std::cos(a3);
    return {args, moon_l, latitude_factor};
}

[[gnu::noinline]] double sum_longitude(const SeriesArguments& a) {
    return sum_sines<longitude_series>(a);
}

[[gnu::noinline]] double sum_latitude(const SeriesArguments& a) {
    return sum_sines<latitude_series>(a);
}

// The longitude of the true equinox from the elements, the series' sum and
// the nutation in longitude.
double true_longitude(const MoonElements& m, double sum, double nutation) {
    // Each part is reduced to a half turn by itself, so the sum lies in
    // (-2pi, 2pi]; one turn brings a negative sum into range.
    double longitude = deg_to_rad(m.moon_l) + deg_to_rad(sum);
    if (longitude < 0) longitude = longitude + two_pi;
    return longitude + nutation;
}

BodyPosition moon_at(DayTime t, bool with_parallax) {
    const MoonElements m = moon_elements(t);
    const double longitude = true_longitude(m, sum_longitude(m.args), nutation_in_longitude(t));
    const double sum_lat = sum_latitude(m.args);
    const double sum_par = with_parallax ? sum_parallax(m.args) : 0.0;
    const double latitude = deg_to_rad(sum_lat) * m.latitude_factor;
    return {longitude, latitude, m.args.m_moon, with_parallax ? deg_to_rad(sum_par) : 0.0};
}

}  // namespace

BodyPosition moon_position(DayTime t) { return moon_at(t, true); }

BodyPosition moon_position_without_parallax(DayTime t) { return moon_at(t, false); }

double moon_longitude(DayTime t) { return moon_longitude_and_nutation(t).longitude; }

MoonLongitude moon_longitude_and_nutation(DayTime t) {
    const MoonElements m = moon_elements(t);
    const double nutation = nutation_in_longitude(t);
    return {true_longitude(m, sum_longitude(m.args), nutation), nutation};
}

double moon_mean_node(DayTime t) {
    const double d = t.day + t.seconds / 86400.0;
    const double big_t = d / 36525.0;
    return deg_to_rad(mean_node_degrees(d, big_t, big_t * big_t));
}

}  // namespace velor
