#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "ephemeris/body_position.h"

namespace velor {

// One unequal part of a sign: its width in whole degrees and the sign (0
// Mesham to 11 Meenam) it gives.
struct VargaSpan {
    int degrees = 0;
    int sign = 0;
};

// A divisional chart as data: how many parts a sign is cut into and which
// sign each part gives. Signs are 0 (Mesham) to 11 (Meenam); "odd signs" are
// the odd ones counted from Mesham as 1 (Mesham, Mithunam, Simham, ...).
//
// Equal parts: part k (0 to parts - 1, from the start of the sign) of sign s
// gives (first[s] + step[s] x k) mod 12. Unequal parts (odd_spans and
// even_spans not empty): the spans, from the start of the sign, of the odd
// and of the even signs.
//
// `scaled` says that the chart's longitude is the longitude times `parts`,
// unreduced, which gives the same signs as the table wherever first[s] is
// parts x s mod 12 and step[s] is 1 (the rasi and the navaamsam among
// others); the page's navaamsam is drawn from that product.
struct VargaDescriptor {
    int number = 1;            // the N of DN
    const char* code = "";     // "D9"
    const char* name = "";     // "Navaamsam"
    int parts = 1;
    const char* rule = "";     // the rule in words, as the output names it
    std::array<std::int8_t, 12> first{};
    std::array<std::int8_t, 12> step{};
    bool scaled = false;
    std::span<const VargaSpan> odd_spans{};
    std::span<const VargaSpan> even_spans{};
};

// The longitude of a body in the divisional chart, radians, from its
// sidereal longitude (radians, any number of turns): for a scaled chart the
// longitude times the parts, unreduced; otherwise the varga sign's start
// plus the fraction of the part already run, spread over the sign's 30
// degrees (within [0, 2 pi)). chart_sign_index of it is varga_sign.
double varga_longitude(const VargaDescriptor& varga, double sidereal_longitude);

// The sign, 0 to 11, of a body in the divisional chart from its sidereal
// longitude (radians, any number of turns). The body's sign and the place
// in it come from chart_sign_index's reading of the longitude.
int varga_sign(const VargaDescriptor& varga, double sidereal_longitude);

// The body table with each longitude replaced by varga_longitude of it, the
// other fields as they were.
BodyTable varga_bodies(const VargaDescriptor& varga, const BodyTable& sidereal);

}  // namespace velor
