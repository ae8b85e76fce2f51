#pragma once
#include <array>
#include <cstddef>
#include <span>

#include "dasa/dasa_lords.h"

namespace velor {

// How a period divides into the periods below it.
enum class DasaSubPeriods {
    // Among all the lords of the cycle, starting with the period's own lord
    // and going on in cycle order, each share in proportion to its lord's
    // years out of the cycle's.
    proportional,
};

// A dasa system as data: its lords in cycle order with their years, the
// cycle's length in years (the lords' years add up to it), the nakshatra
// (0 Aswini to 26 Revathi) whose lord is the first of the list, from which
// the lords follow one per nakshatra in cycle order, and how a period
// divides.
struct DasaSystem {
    const char* name = "";
    std::span<const DasaLord> lords{};
    int cycle_years = 0;
    int first_nakshatra = 0;
    DasaSubPeriods sub_periods = DasaSubPeriods::proportional;
};

// Vimshottari: nine lords over 120 years from Ketu at Aswini, sub-periods in
// proportion (Brihat Parasara Hora Sastra, chapter 46).
inline constexpr DasaSystem vimshottari_system{"Vimshottari", dasa_lords, dasa_cycle_years, 0,
                                               DasaSubPeriods::proportional};

// The lord (index into system.lords) of nakshatra 0 to 26.
constexpr int dasa_lord_of_nakshatra(const DasaSystem& system, int nakshatra) {
    const int from_first = ((nakshatra - system.first_nakshatra) % 27 + 27) % 27;
    return from_first % static_cast<int>(system.lords.size());
}

// The lord `steps` places after `lord` in the system's cycle.
constexpr int next_lord_in(const DasaSystem& system, int lord, int steps = 1) {
    return (lord + steps) % static_cast<int>(system.lords.size());
}

}  // namespace velor
