#pragma once
#include <string>

#include "calendar/calendar_types.h"
#include "zones/zone_readings.h"

namespace velor {

// The zone a local time is given in, as the user named it.
struct ZoneChoice {
    enum class Kind { offset, named, mean_time };
    Kind kind = Kind::offset;
    int offset_minutes = 0;  // offset: fixed, ahead of UT
    std::string name;        // named: the database's name
    Fold fold = Fold::none;  // which reading of an ambiguous or missing local time
};

// What a local time in a chosen zone comes to.
struct ZoneResolution {
    bool resolved = true;      // false: ambiguous or missing, and no fold chose
    LocalTimeInZone reading;   // named zones: how the clock reads the time
    int offset_seconds = 0;    // the offset applied, ahead of UT
    std::string abbreviation;  // lettered only; empty for fixed and numeric offsets
    DayTime ut;                // the UT instant (resolved only)
    // The record in force is the database's local mean time of the zone's
    // reference city.
    bool database_mean_time = false;
};

// The local clock time (counted as a DayTime counts UT) in the zone; the
// longitude (degrees, east positive) serves local mean time.
ZoneResolution resolve_zone(const ZoneChoice& zone, DayTime local, double longitude_degrees);

// The name the outputs give the zone: the database's name, "LMT", or the
// offset's text.
std::string zone_shown_name(const ZoneChoice& zone);

// Why a local time did not resolve, one sentence without a full stop:
// "Europe/Paris shows this local time twice, at +02:00 (CEST) and at +01:00
// (CET)" or "America/New_York skips this local time: its clock went from
// -05:00 (EST) to -04:00 (EDT)". Empty when it resolved.
std::string unresolved_reading(const ZoneChoice& zone, const ZoneResolution& resolution);

// Why the database's mean time is worth a word: the zone, the date's offset
// and the way to the birthplace's own mean time. Empty when not in force.
std::string mean_time_notice(const ZoneChoice& zone, const ZoneResolution& resolution);

}  // namespace velor
