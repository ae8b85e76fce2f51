#pragma once
#include <array>
#include <string_view>

#include "ephemeris/body_position.h"

namespace velor {

// A body as the outputs beside the page name it: its slot in the body table
// and its label (the Tamil, Sanskrit and English names joined by hyphens,
// as the page's body lines give them without their padding).
struct BodyName {
    int slot;
    std::string_view label;
};

// The bodies in the order the outputs list them: LG, SU, MO, MA, ME, JU, VE,
// SA, RA, KE.
inline constexpr std::array<BodyName, 10> listed_bodies = {{
    {slot_lagnam, "LAGNAM-EASTERN HORIZON"},
    {slot_sun, "NYAYIRU-SOORYA-SUN"},
    {slot_moon, "THINGAL-CHANDRA-MOON"},
    {slot_mars, "SEVVAAY-KUJA-MARS"},
    {slot_mercury, "BUDHAN-BUDHA-MERCURY"},
    {slot_jupiter, "VIYAAZHAN-GURU-JUPITER"},
    {slot_venus, "VELLI-SHUKRA-VENUS"},
    {slot_saturn, "SANI-SHANI-SATURN"},
    {slot_rahu, "RAHU-RAHU-ASCNDNG NODE"},
    {slot_ketu, "KETHU-KETU-DESNDG NODE"},
}};

}  // namespace velor
