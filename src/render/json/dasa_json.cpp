/*
 * Writes a dasa reading as JSON: the tree of periods with its opening balance, then, if a date was
 * asked, the flat list of periods running at it. Both parts use append_span for a period's lord,
 * start and end, so those members look the same in each. Instants become local time only as they
 * are written, with the one zone offset passed down through the calls.
 */
#include "json/dasa_json.h"

#include "dasa/dasa_lords.h"
#include "report/dasa_table.h"

namespace velor {
namespace {

std::string iso_local(DayTime t, int zone_minutes) {
    return date_time_text(local_date_time(t, zone_minutes), 'T') + zone_text(zone_minutes);
}

// Adds its members to an object the caller has already opened. The lord is used as an index into
// dasa_lords without a check, so it must be a valid one.
void append_span(JsonMembers& m, int lord, DayTime start, DayTime end, int zone_minutes) {
    m.text("lord", dasa_lords[static_cast<std::size_t>(lord)].name);
    m.text("start", iso_local(start, zone_minutes));
    m.text("end", iso_local(end, zone_minutes));
}

void append_periods(JsonMembers& m, const std::vector<DasaPeriod>& periods, int zone_minutes) {
    m.key("periods");
    m.out.push_back('[');
    bool first = true;
    for (const DasaPeriod& p : periods) {
        if (!first) m.out.push_back(',');
        first = false;
        m.out.push_back('{');
        JsonMembers period{m.out};
        append_span(period, p.lord, p.start, p.end, zone_minutes);
        // Recurses one level for each level of nesting. A period without sub-periods gets no
        // periods member, which ends the recursion.
        if (!p.periods.empty()) append_periods(period, p.periods, zone_minutes);
        m.out.push_back('}');
    }
    m.out.push_back(']');
}

}  // namespace

void append_dasa_json(JsonMembers& members, const DasaReading& reading, int zone_minutes) {
    const Dasa& dasa = reading.dasa;
    JsonOut& out = members.out;
    members.key("dasa");
    out.push_back('{');
    {
        JsonMembers d{out};
        d.number("year_days", dasa.year_days);
        d.text("ayanamsa", reading.ayanamsa);
        d.key("balance");
        out.push_back('{');
        {
            JsonMembers b{out};
            b.text("lord", dasa_lords[static_cast<std::size_t>(dasa.balance.lord)].name);
            b.integer("years", dasa.balance.years);
            b.integer("months", dasa.balance.months);
            b.number("days", dasa.balance.days);
            b.number("total_days", dasa.balance.total_days);
        }
        out.push_back('}');
        append_periods(d, dasa.periods, zone_minutes);
    }
    out.push_back('}');

    // Without a date the member is absent; with a date but no running period it is an empty array.
    if (!reading.at_given) return;
    members.key("dasa_at");
    out.push_back('[');
    bool first = true;
    for (const DasaSpan& s : reading.at) {
        if (!first) out.push_back(',');
        first = false;
        out.push_back('{');
        JsonMembers span{out};
        append_span(span, s.lord, s.start, s.end, zone_minutes);
        out.push_back('}');
    }
    out.push_back(']');
}

}  // namespace velor
