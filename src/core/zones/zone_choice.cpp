/*
 * Turns a local time and the user's choice of zone into an offset and a UT instant, and words the
 * outcome. resolve_zone comes first; unresolved_reading and mean_time_notice then read its record,
 * and need the same ZoneChoice it was made from, since they take the zone's name from there.
 */
#include "zones/zone_choice.h"

namespace velor {
namespace {

std::string offset_with_abbreviation(const ZoneOffset& offset) {
    std::string text = offset_text(offset.seconds);
    if (!offset.abbreviation.empty()) text += " (" + offset.abbreviation + ")";
    return text;
}

}  // namespace

ZoneResolution resolve_zone(const ZoneChoice& zone, DayTime local, double longitude_degrees) {
    ZoneResolution resolution;
    switch (zone.kind) {
        case ZoneChoice::Kind::offset: resolution.offset_seconds = zone.offset_minutes * 60; break;
        case ZoneChoice::Kind::mean_time:
            // 82.5 degrees east gives 19800 seconds, +05:30. The database_mean_time flag stays
            // false, as this is the given longitude's own mean time.
            resolution.offset_seconds = mean_time_offset_seconds(longitude_degrees);
            resolution.abbreviation = database_mean_time;
            break;
        case ZoneChoice::Kind::named: {
            resolution.reading = read_local_time(zone.name, local);
            const bool single = resolution.reading.reading == LocalReading::unique;
            // The fold counts only for a doubled or skipped time; without one, ut and the offset
            // keep their defaults.
            if (!single && zone.fold == Fold::none) {
                resolution.resolved = false;
                return resolution;
            }
            // In a gap, first is the offset before the change and second the one after: 02:30
            // skipped between -05:00 and -04:00 becomes 07:30 UT with Fold::earlier, else 06:30
            // UT.
            const ZoneOffset& applied = (single || zone.fold == Fold::earlier)
                                            ? resolution.reading.first
                                            : resolution.reading.second;
            resolution.offset_seconds = applied.seconds;
            resolution.abbreviation = applied.abbreviation;
            resolution.database_mean_time = applied.abbreviation == database_mean_time;
            break;
        }
    }
    resolution.ut = ut_instant(local, resolution.offset_seconds);
    return resolution;
}

std::string zone_shown_name(const ZoneChoice& zone) {
    switch (zone.kind) {
        case ZoneChoice::Kind::named: return zone.name;
        case ZoneChoice::Kind::mean_time: return std::string(database_mean_time);
        case ZoneChoice::Kind::offset: break;
    }
    return offset_text(zone.offset_minutes * 60);
}

std::string unresolved_reading(const ZoneChoice& zone, const ZoneResolution& resolution) {
    if (resolution.resolved) return {};
    const LocalTimeInZone& r = resolution.reading;
    if (r.reading == LocalReading::ambiguous) {
        return zone.name + " shows this local time twice, at " +
               offset_with_abbreviation(r.first) + " and at " + offset_with_abbreviation(r.second);
    }
    // Only a gap is left here, since resolve_zone always resolves a unique reading.
    return zone.name + " skips this local time: its clock went from " +
           offset_with_abbreviation(r.first) + " to " + offset_with_abbreviation(r.second);
}

std::string mean_time_notice(const ZoneChoice& zone, const ZoneResolution& resolution) {
    if (!resolution.database_mean_time) return {};
    return zone.name + " keeps the local mean time of its reference city at that date (" +
           offset_text(resolution.offset_seconds) +
           "), not of the birthplace; --zone LMT takes the birthplace's longitude";
}

}  // namespace velor
