#pragma once
#include <string>

#include "matching/match_reading.h"

namespace velor {

// A match as one self-contained SVG 1.1 document in the charts' house style:
// the two persons' stars, padas and signs, the ten poruthams as a grid of
// marks (a filled disc matched, a half disc medium, a cross not matched)
// with their results, the count and verdict, the Ashtakoota's eight kootas
// as bars of points against their maximum with the total, the Chevvai lines
// with birth data, and the conventions. No scripts, no links, generic font
// families; every text escaped. Each porutham's group carries data-name and
// data-result, each koota's data-name, data-points and data-max.
std::string match_svg(const matching::MatchReading& reading);

}  // namespace velor
