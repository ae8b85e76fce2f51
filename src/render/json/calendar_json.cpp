/*
 * Turns a run of almanac days into one JSON array, taking the days in the order given and writing
 * straight into the caller's string. The lunar month and festivals go through the functions the
 * day almanac's JSON also uses, so their shape is the same in both. An empty list still gives []
 * and the line feed.
 */
#include "json/calendar_json.h"

#include <cstdio>
#include <cstdlib>

#include "almanac/limb_names.h"
#include "festivals/festival_rules.h"
#include "json/almanac_output.h"
#include "json/day_almanac_output.h"
#include "reckoning/sign_names.h"
#include "reckoning/thithi.h"

namespace velor {

// The sign is written apart from the digits because %04d counts a minus in its width: year -44
// comes out as -0044, where a plain %04d would give -044.
std::string iso_date_text(CalendarTime t) {
    char text[24];
    std::snprintf(text, sizeof text, "%s%04d-%02d-%02d", t.year < 0 ? "-" : "", std::abs(t.year),
                  t.month, t.day);
    return text;
}

void append_calendar_json(std::string& text, const std::vector<AlmanacDay>& days,
                          const AlmanacPlace& where, FestivalChoice choice) {
    {
        JsonOut out{text};
        out.push_back('[');
        for (std::size_t i = 0; i < days.size(); ++i) {
            const AlmanacDay& d = days[i];
            if (i > 0) out.push_back(',');
            out.push_back('{');
            JsonMembers m{out};
            m.text("date", iso_date_text(d.date));
            append_tamil_almanac_json(m, "tamil_almanac", d.tamil, where.ayanamsa);
            m.key("thithi");
            out.push_back('{');
            {
                JsonMembers t{out};
                t.integer("number", d.thithi);
                t.text("name", thithi_name(d.thithi));
                t.text("paksham", paksha_names[static_cast<std::size_t>(thithi_paksha_index(d.thithi))]);
            }
            out.push_back('}');
            m.key("nakshatra");
            out.push_back('{');
            {
                JsonMembers n{out};
                n.integer("number", d.nakshatra);
                // The day counts nakshatras from 1 and the spelling function from 0, so number 1
                // takes entry 0.
                n.text("name", nakshatra_spelling(d.nakshatra - 1));
            }
            out.push_back('}');
            append_lunar_month_json(m, "lunar_month", d.lunar);
            // The day keeps its festivals as rule indices; those the choice hides are dropped
            // here, so a day with none left gets an empty array.
            std::vector<int> shown;
            for (int f : d.festivals)
                if (festival_shown(f, choice)) shown.push_back(f);
            append_festivals_json(m, "festivals", shown);
            out.push_back('}');
        }
        out.push_back(']');
    }
    text.push_back('\n');
}

}  // namespace velor
