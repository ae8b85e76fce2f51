#include "zones/zone_history.h"

#include <date/tz.h>

#include "calendar/instant_seconds.h"
#include "zones/tzif_footer.h"

namespace velor {
namespace {

namespace tz = date;
using Seconds = std::chrono::seconds;

// The DayTime epoch, 1899-12-31 12:00, in the library's seconds from 1970.
constexpr std::int64_t day_time_epoch_seconds = -2209032000;

ZoneOffset offset_of(const tz::sys_info& info) {
    ZoneOffset offset;
    offset.seconds = static_cast<int>(info.offset.count());
    const bool numeric = !info.abbrev.empty() && (info.abbrev[0] == '+' || info.abbrev[0] == '-');
    if (!numeric) offset.abbreviation = info.abbrev;
    return offset;
}

LocalTimeInZone library_reading(const tz::time_zone& zone, std::int64_t local_seconds) {
    const tz::local_info info = zone.get_info(tz::local_seconds{Seconds{local_seconds}});
    LocalTimeInZone reading;
    reading.first = offset_of(info.first);
    switch (info.result) {
        case tz::local_info::unique: reading.reading = LocalReading::unique; break;
        case tz::local_info::ambiguous:
            reading.reading = LocalReading::ambiguous;
            reading.second = offset_of(info.second);
            break;
        default:
            reading.reading = LocalReading::gap;
            reading.second = offset_of(info.second);
            break;
    }
    return reading;
}

}  // namespace

ZoneHistory zone_history(const std::string& zone_name) {
    ZoneHistory history;
    history.zone = tz::locate_zone(zone_name);
    // The library's last stretch runs from the last listed transition on.
    const tz::sys_info last = history.zone->get_info(tz::sys_days{tz::year{9999} / 1 / 1});
    history.last_transition = last.begin.time_since_epoch().count();
    if (const std::optional<std::string> footer = read_zone_footer(zone_name))
        history.rule = parse_posix_rule(*footer);
    return history;
}

ZoneOffset zone_offset_at(const ZoneHistory& history, std::int64_t unix_seconds) {
    if (history.rule && unix_seconds >= history.last_transition)
        return posix_rule_offset(*history.rule, unix_seconds);
    return offset_of(history.zone->get_info(tz::sys_seconds{Seconds{unix_seconds}}));
}

LocalTimeInZone read_local_time(const ZoneHistory& history, DayTime local) {
    const std::int64_t local_seconds = day_time_epoch_seconds + seconds_of(local);
    // Every offset is less than a day: a local time more than a day before
    // the last transition lies within the listed stretches.
    constexpr std::int64_t day = 86400;
    if (!history.rule || local_seconds + day < history.last_transition)
        return library_reading(*history.zone, local_seconds);
    // The offsets in force a day either side: the local time reads as each
    // whose UT instant it is in force at (a change of clock between them is
    // the only one within the two days).
    const ZoneOffset before = zone_offset_at(history, local_seconds - day);
    const ZoneOffset after = zone_offset_at(history, local_seconds + day);
    const auto holds = [&](const ZoneOffset& offset) {
        return zone_offset_at(history, local_seconds - offset.seconds).seconds == offset.seconds;
    };
    LocalTimeInZone reading;
    reading.first = before;
    const bool before_holds = holds(before);
    const bool after_holds = holds(after);
    if (before.seconds == after.seconds || (after_holds && !before_holds)) {
        reading.first = before_holds ? before : after;
    } else if (before_holds && after_holds) {
        reading.reading = LocalReading::ambiguous;
        reading.second = after;
    } else if (!before_holds) {
        reading.reading = LocalReading::gap;
        reading.second = after;
    }
    return reading;
}

}  // namespace velor
