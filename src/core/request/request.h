#pragma once
#include <array>
#include <string>
#include <string_view>

#include "almanac/sunrise.h"
#include "almanac/tamil_almanac.h"
#include "calendar/calendar_types.h"
#include "reckoning/ayanamsa_choice.h"
#include "horoscope/horoscope.h"
#include "reckoning/observer.h"
#include "request/chart_request.h"
#include "request/entries.h"
#include "zones/zone_choice.h"

namespace velor {

// The atlas place a request's longitude, latitude or zone came from (see
// places/place_lookup.h), as the outputs name it; geonames_id 0 when the
// request named none.
struct AtlasPlaceTaken {
    long geonames_id = 0;
    std::string name;      // "Chennai"
    std::string division;  // "Tamil Nadu", empty when unknown
    std::string country;   // "IN"
    std::string zone;      // the place's zone, "Asia/Kolkata"
};

// One horoscope asked for on the command line or in a batch line: the
// entries as given, in local time, and the UT entries the dialogue would have
// received for the same instant.
struct HoroscopeRequest {
    CalendarTime local{};          // as given; second 30, weekday unset
    int zone_minutes = 0;          // offset of local time from UT, whole minutes
    CalendarTime ut{};             // ut_entries of local and zone_minutes
    // The zone as named (a fixed offset: kind offset, zone_minutes holds it)
    // and what the local time came to in it.
    ZoneChoice zone{};
    ZoneResolution zone_used{};
    double longitude_degrees = 0.0;
    double latitude_degrees = 0.0;
    std::array<char, subject_name_width + 1> name{};  // terminated text
    AyanamsaChoice ayanamsa = velor_ayanamsa();  // the zodiac of the sidereal longitudes
    SunriseDefinition sunset = SunriseDefinition::hindu;  // for the almanac Tamil date
    ChartRequest chart{};  // the node cast, and what the JSON and SVG show
    AtlasPlaceTaken atlas_place{};  // given by --place or a batch's place field
};

// Copies a checked name (see name_problem) into the request.
void set_request_name(HoroscopeRequest& request, std::string_view name);

// Fills request.ut and request.zone_used from the local entries and the
// zone; for a zone named or LMT, zone_minutes too (the offset's whole
// minutes, toward zero). The problem, or empty: an ambiguous or missing
// local time with no fold chosen, or a UT year outside -6000 to 6000.
std::string set_ut_entries(HoroscopeRequest& request);

inline constexpr const char* ut_year_problem = "the UT instant falls outside the years -6000 to 6000";

// The one line, without "velor: ", that says the zone's record in force is
// the database's mean time of its reference city; empty when it is not.
std::string zone_notice(const HoroscopeRequest& request);

// The place of the request, its angles in radians.
Observer request_place(const HoroscopeRequest& request);

// The horoscope alone, without a page, for the outputs that read only the
// record: the same instant and place as the page's run is cast for, in the
// request's zodiac, with the node it asks for (chart.node).
Horoscope cast_record(const HoroscopeRequest& request);

// The zodiac of a horoscope's almanac Tamil date: Lahiri, the almanacs' own,
// when the horoscope is cast in the program's own zodiac (whose page already
// carries the program's own Tamil date), else the horoscope's zodiac.
AyanamsaChoice almanac_ayanamsa(const AyanamsaChoice& horoscope_choice);

// The almanac Tamil date of the request's local civil date at its place, in
// almanac_ayanamsa of its zodiac, with its sunset.
TamilAlmanacDate request_tamil_almanac(const HoroscopeRequest& request);

}  // namespace velor
