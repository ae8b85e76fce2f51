/*
 * Writes the chart members of a horoscope's JSON: a body's motion, the almanac at birth, the
 * divisional charts and the conventions in words. Each public function adds to an object that its
 * caller has opened and will close, and keeps nothing between calls. The motion and the varga
 * signs come from the longitudes and motion held in the Horoscope, while the birth almanac is
 * worked out from its instant, place and ayanamsa choice.
 */
#include "json/chart_json.h"

#include <cstddef>
#include <string>

#include "almanac/birth_panchang.h"
#include "almanac/limb_names.h"
#include "calendar/gregorian.h"
#include "json/almanac_output.h"
#include "reckoning/sign_names.h"
#include "reckoning/thithi.h"
#include "reckoning/zodiac_division.h"
#include "vargas/varga_table.h"

namespace velor {
namespace {

// Writes the key through JsonMembers, which sees to the comma, then the bare word, so the value is
// a JSON boolean and not a string.
void boolean(JsonMembers& m, JsonName name, bool value) {
    m.key(name);
    m.out.append(value ? "true" : "false");
}

// A member whose name is known only when it is written.
void runtime_key(JsonMembers& m, std::string_view name) {
    // Does by hand what a member with a fixed name gets from JsonMembers: a comma unless it is the
    // first, then first is cleared so that the next member gets its own comma.
    if (!m.first) m.out.push_back(',');
    m.first = false;
    m.out.string(name);
    m.out.push_back(':');
}

// Opens a nested object with its own JsonMembers, since each object needs its own first-member
// state; sharing m would put a comma right after the brace.
void numbered(JsonMembers& m, JsonName name, int number, std::string_view text) {
    m.key(name);
    m.out.push_back('{');
    JsonMembers e{m.out};
    e.integer("number", number);
    e.text("name", text);
    m.out.push_back('}');
}

// A missing instant is written as null and not left out, so a reader finds the key either way.
void instant(JsonMembers& m, JsonName name, const std::optional<std::int64_t>& s, int zone_minutes) {
    if (s) {
        m.text(name, local_iso_time(*s, zone_minutes));
    } else {
        m.null(name);
    }
}

}  // namespace

void append_body_motion_json(JsonMembers& body, const Horoscope& h, int slot) {
    const auto s = static_cast<std::size_t>(slot);
    // Whole-number division splits the nakshatra into quarters: percent 0 to 24 gives pada 1, 25
    // gives 2 and 99 gives 4. It relies on percent staying below 100.
    body.integer("pada", nakshatra_position(h.sidereal[s].longitude).percent / 25 + 1);
    body.number("speed_degrees_per_day", h.motion[s].speed_degrees_per_day);
    boolean(body, "retrograde", h.motion[s].retrograde);
    boolean(body, "combust", h.motion[s].combust);
}

void append_birth_panchang_json(JsonMembers& m, const Horoscope& h, int zone_minutes,
                                NameScript script) {
    const bool tamil = script == NameScript::tamil;
    // The panchang is computed on each call, in the zodiac birth_panchang_zodiac picks from the
    // horoscope's choice, which need not be the one the bodies are given in.
    const BirthPanchang p =
        birth_panchang(h.now, h.place, birth_panchang_zodiac(h.ayanamsa_choice));
    m.key("panchang");
    m.out.push_back('{');
    JsonMembers b{m.out};
    b.key("thithi");
    b.out.push_back('{');
    {
        JsonMembers t{b.out};
        t.integer("number", p.thithi);
        const auto paksha = static_cast<std::size_t>(p.paksha_index);
        t.text("name", tamil ? tamil_thithi_name(p.thithi) : thithi_name(p.thithi));
        t.text("paksham", tamil ? tamil_names.pakshas[paksha] : paksha_names[paksha]);
    }
    b.out.push_back('}');
    b.key("nakshatra");
    b.out.push_back('{');
    {
        JsonMembers n{b.out};
        n.integer("number", p.nakshatra);
        n.text("name", tamil ? tamil_names.nakshatras[static_cast<std::size_t>(p.nakshatra - 1)]
                             : nakshatra_spelling(p.nakshatra - 1));
        n.integer("pada", p.pada);
    }
    b.out.push_back('}');
    // The yoga number counts from 1, hence the step down for the table. Its name and the karana's
    // are taken in Latin letters whatever the script.
    numbered(b, "yoga", p.yoga, yoga_names[static_cast<std::size_t>(p.yoga - 1)]);
    numbered(b, "karana", p.karana, karana_name(p.karana));
    // Unlike the nakshatra and yoga, the weekday counts from 0 and indexes the name tables as it
    // is.
    const auto vara = static_cast<std::size_t>(p.vara);
    numbered(b, "vara", p.vara, tamil ? tamil_names.weekdays[vara] : english_weekday_names[vara]);
    instant(b, "sunrise", p.sunrise, zone_minutes);
    instant(b, "sunset", p.sunset, zone_minutes);
    m.out.push_back('}');
}

void append_vargas_json(JsonMembers& m, const Horoscope& h, const VargaList& list) {
    m.key("vargas");
    m.out.push_back('{');
    JsonMembers all{m.out};
    // Walking the table and not the list fixes the order and removes duplicates: a list of rows 5,
    // 2, 5 gives row 2, then row 5, once each. A list entry that matches no table row is passed
    // over.
    for (std::size_t row = 0; row < varga_table.size(); ++row) {
        bool asked = false;
        for (int k = 0; k < list.count; ++k) asked |= list.rows[static_cast<std::size_t>(k)] == static_cast<int>(row);
        if (!asked) continue;
        const VargaDescriptor& varga = varga_table[row];
        runtime_key(all, varga.code);
        all.out.push_back('{');
        JsonMembers v{all.out};
        v.text("name", varga.name);
        v.text("rule", varga.rule);
        v.key("signs");
        v.out.push_back('{');
        JsonMembers signs{v.out};
        for (const int slot : report_order) {
            runtime_key(signs, body_codes[static_cast<std::size_t>(slot)]);
            // varga_sign counts signs from 0, while the JSON gives 1 to 12, so a result of 0 is
            // written as 1.
            const int sign = varga_sign(varga, h.sidereal[static_cast<std::size_t>(slot)].longitude);
            signs.out.append(std::to_string(sign + 1));
        }
        v.out.push_back('}');
        all.out.push_back('}');
    }
    m.out.push_back('}');
}

void append_conventions_json(JsonMembers& m, const Horoscope& h, NameScript script) {
    m.key("conventions");
    m.out.push_back('{');
    JsonMembers c{m.out};
    c.text("node", h.true_node ? "true node (osculating, ecliptic and true equinox of date)"
                               : "mean node");
    c.text("combust_orbs",
           "classical orbs from the Sun: Moon 12, Mars 17, Mercury 14 (12 retrograde), Jupiter 11, "
           "Venus 10 (8 retrograde), Saturn 15 degrees");
    c.text("speed", "degrees a day of the sidereal longitude, a symmetric difference of the "
                    "program's own positions");
    c.text("vargas", "Parasara: D2 the hora of the Sun and the Moon, D30 the trimsamsa of the "
                     "five planets' signs");
    // This is fixed text chosen by the ayanamsa model, not read back from the panchang, so it has
    // to be kept in step with birth_panchang_zodiac.
    c.text("panchang", h.ayanamsa_choice.model == AyanamsaModel::velor
                           ? "the almanac's limbs in the Lahiri zodiac at the birth instant; the "
                             "day from sunrise"
                           : "the almanac's limbs in the horoscope's zodiac at the birth instant; "
                             "the day from sunrise");
    // Under Latin script the member is left out altogether, not written as null.
    if (script == NameScript::tamil) {
        c.text("script", "Tamil script for the names of the signs, bodies, nakshatras, thithis, "
                         "pakshams, weekdays, months and years; codes, English sign names, "
                         "yogas, karanas and dasa lords in Latin letters");
    }
    m.out.push_back('}');
}

}  // namespace velor
