#include "vargas/varga.h"

#include <cstddef>

#include "base/angles.h"
#include "reckoning/zodiac_division.h"

namespace velor {
namespace {

constexpr double signs_per_turn = 12.0;
constexpr double degrees_per_sign = 30.0;

// The varga sign and the fraction, [0, 1), of its part already run.
struct VargaPlace {
    int sign = 0;
    double fraction = 0.0;
};

int sign_mod(int value) { return ((value % 12) + 12) % 12; }

// As chart_sign_index reads the longitude: the turn in signs, the sign its
// whole part, the rest the fraction of the sign.
VargaPlace place_of(const VargaDescriptor& varga, double sidereal_longitude) {
    const double in_signs = reduce_longitude(sidereal_longitude) / two_pi * signs_per_turn;
    int sign = static_cast<int>(in_signs);
    if (sign < 0 || sign > 11) sign = 0;
    double through_sign = in_signs - sign;  // [0, 1)
    if (through_sign < 0.0) through_sign = 0.0;
    if (through_sign >= 1.0) through_sign = 0.0;

    if (!varga.odd_spans.empty()) {
        const std::span<const VargaSpan> spans = sign % 2 == 0 ? varga.odd_spans : varga.even_spans;
        const double degrees = through_sign * degrees_per_sign;
        double start = 0.0;
        for (const VargaSpan& span : spans) {
            const double end = start + span.degrees;
            if (degrees < end || &span == &spans.back()) {
                double fraction = (degrees - start) / span.degrees;
                if (fraction >= 1.0) fraction = 0.0;
                return {span.sign, fraction < 0.0 ? 0.0 : fraction};
            }
            start = end;
        }
        return {};
    }
    const double in_parts = through_sign * varga.parts;
    int part = static_cast<int>(in_parts);
    if (part >= varga.parts) part = varga.parts - 1;
    const auto s = static_cast<std::size_t>(sign);
    return {sign_mod(varga.first[s] + varga.step[s] * part), in_parts - part};
}

}  // namespace

double varga_longitude(const VargaDescriptor& varga, double sidereal_longitude) {
    if (varga.scaled) return sidereal_longitude * static_cast<double>(varga.parts);
    const VargaPlace place = place_of(varga, sidereal_longitude);
    // Kept a hair inside the sign so that the chart's own reading of the
    // longitude finds the same sign.
    constexpr double last_fraction = 1.0 - 1e-9;
    const double fraction = place.fraction < last_fraction ? place.fraction : last_fraction;
    return (place.sign + fraction) / signs_per_turn * two_pi;
}

int varga_sign(const VargaDescriptor& varga, double sidereal_longitude) {
    if (varga.scaled) return chart_sign_index(varga_longitude(varga, sidereal_longitude));
    return place_of(varga, sidereal_longitude).sign;
}

BodyTable varga_bodies(const VargaDescriptor& varga, const BodyTable& sidereal) {
    BodyTable bodies = sidereal;
    for (int slot = slot_lagnam; slot >= slot_moon; --slot) {
        double& longitude = bodies[static_cast<std::size_t>(slot)].longitude;
        longitude = varga_longitude(varga, longitude);
    }
    return bodies;
}

}  // namespace velor
