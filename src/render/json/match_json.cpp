/*
 * Writes a star match, or a table of matches for one girl, as one JSON object appended to the
 * caller's string. The two public functions open a JsonOut on that string and pass a JsonMembers
 * down to helpers, each of which adds one named member. JsonMembers puts the commas between
 * members, while braces, brackets and the commas between list elements are written by hand. Its
 * comma state belongs to one object, so every nested object gets a JsonMembers of its own on the
 * shared JsonOut.
 */
#include "json/match_json.h"

#include <cstddef>

#include "json/json_text.h"
#include "matching/match_names.h"

namespace velor {
namespace {

using namespace matching;

void append_person(JsonMembers& m, JsonName name, MatchStar star) {
    m.key(name);
    m.out.push_back('{');
    JsonMembers p{m.out};
    p.key("nakshatra");
    m.out.push_back('{');
    {
        JsonMembers n{m.out};
        n.integer("index", star.star);
        n.text("name", star_name(star.star));
    }
    m.out.push_back('}');
    // A pada of 0 stands for an unknown one. The rasi below is written all the same, so star_sign
    // is also called with 0.
    if (star.pada == 0) {
        p.null("pada");
    } else {
        p.integer("pada", star.pada);
    }
    p.key("rasi");
    m.out.push_back('{');
    {
        const int sign = star_sign(star.star, star.pada);
        JsonMembers r{m.out};
        r.integer("index", sign);
        r.text("name", sign_name(sign));
    }
    m.out.push_back('}');
    m.out.push_back('}');
}

// With details false the "detail" member is left out, which keeps the rows of the table short.
void append_poruthams(JsonMembers& m, const StarMatch& match, bool details) {
    m.key("poruthams");
    m.out.push_back('[');
    for (int k = 0; k < porutham_count; ++k) {
        // k is both the enumerator's value and the index into match.poruthams, so the two must
        // keep the same order.
        const auto kind = static_cast<PoruthamKind>(k);
        if (k > 0) m.out.push_back(',');
        m.out.push_back('{');
        JsonMembers p{m.out};
        p.text("name", porutham_key(kind));
        p.text("result", result_key(match.poruthams[static_cast<std::size_t>(k)]));
        if (details) p.text("detail", porutham_detail(match, kind));
        m.out.push_back('}');
    }
    m.out.push_back(']');
}

void append_ashtakoota(JsonMembers& m, const StarMatch& match) {
    m.key("ashtakoota");
    m.out.push_back('{');
    JsonMembers a{m.out};
    a.key("kootas");
    m.out.push_back('[');
    for (int k = 0; k < koota_count; ++k) {
        if (k > 0) m.out.push_back(',');
        m.out.push_back('{');
        JsonMembers p{m.out};
        p.text("name", koota_key(static_cast<KootaKind>(k)));
        // Points are held as whole halves, so 3 becomes 1.5 and 8 is written as 4. Dividing by 2.0
        // keeps the half, and the result is exact in a double.
        p.number("points", match.koota_halves[static_cast<std::size_t>(k)] / 2.0);
        p.integer("max", koota_max[static_cast<std::size_t>(k)]);
        m.out.push_back('}');
    }
    m.out.push_back(']');
    a.number("total", match.total_halves / 2.0);
    a.integer("max", ashtakoota_max);
    m.out.push_back('}');
}

void append_conventions(JsonMembers& m, std::string_view ayanamsa) {
    m.key("conventions");
    m.out.push_back('{');
    JsonMembers c{m.out};
    for (const Convention& convention : conventions) {
        // The list of houses goes in as a member of its own just before this convention's entry.
        if (convention.key == "chevvai_cancellation") {
            c.key("chevvai_houses");
            m.out.push_back('[');
            for (std::size_t i = 0; i < chevvai_houses.size(); ++i) {
                if (i > 0) m.out.push_back(',');
                m.out.append(std::to_string(chevvai_houses[i]));
            }
            m.out.push_back(']');
        }
        // The keys are the table's own, written without escapes.
        if (!c.first) m.out.push_back(',');
        // JsonMembers takes only literal names, so a key from the table bypasses key(). The comma
        // and this flag are handled here as key() would, or the next member would lack its comma.
        c.first = false;
        m.out.push_back('"');
        m.out.append(convention.key);
        m.out.append("\":");
        m.out.string(convention.taken);
    }
    if (!ayanamsa.empty()) c.text("ayanamsa", ayanamsa);
    m.out.push_back('}');
}

// In dosham and mars_house, index 0 counts from the lagnam, 1 from the moon and 2 from Venus.
void append_chevvai(JsonMembers& m, JsonName name, const MatchPerson& person) {
    if (!person.by_birth) {
        m.null(name);
        return;
    }
    const ChevvaiDosham& d = person.chevvai;
    m.key(name);
    m.out.push_back('{');
    JsonMembers c{m.out};
    c.key("from_lagnam");
    m.out.append(d.dosham[0] ? "true" : "false");
    c.key("from_moon");
    m.out.append(d.dosham[1] ? "true" : "false");
    c.key("from_venus");
    m.out.append(d.dosham[2] ? "true" : "false");
    c.integer("mars_house_from_lagnam", d.mars_house[0]);
    c.integer("mars_house_from_moon", d.mars_house[1]);
    c.integer("mars_house_from_venus", d.mars_house[2]);
    m.out.push_back('}');
}

}  // namespace

void append_match_json(std::string& text, const MatchReading& reading) {
    const StarMatch& match = reading.match;
    // Text gathers in this buffer, and the string is complete only when out is destroyed on
    // return.
    JsonOut out{text};
    out.push_back('{');
    JsonMembers m{out};
    append_person(m, "girl", match.girl);
    append_person(m, "boy", match.boy);
    append_poruthams(m, match, true);
    m.number("matched_count", match.matched_halves / 2.0);
    m.text("verdict", verdict_text(match.verdict));
    append_ashtakoota(m, match);
    append_conventions(m, reading.ayanamsa);
    if (reading.girl.by_birth || reading.boy.by_birth) {
        m.key("chevvai_dosham");
        out.push_back('{');
        JsonMembers c{out};
        append_chevvai(c, "girl", reading.girl);
        append_chevvai(c, "boy", reading.boy);
        out.push_back('}');
    }
    out.push_back('}');
}

void append_match_table_json(std::string& text, MatchStar girl, const std::vector<TableRow>& rows) {
    JsonOut out{text};
    out.push_back('{');
    JsonMembers m{out};
    append_person(m, "girl", girl);
    m.key("table");
    out.push_back('[');
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TableRow& row = rows[i];
        if (i > 0) out.push_back(',');
        out.push_back('{');
        JsonMembers r{out};
        append_person(r, "boy", row.match.boy);
        r.key("padas");
        out.push_back('[');
        // Both ends are included: 2 to 4 gives [2,3,4]. Each pada is written as one character, so
        // it must be a single digit.
        for (int pada = row.first_pada; pada <= row.last_pada; ++pada) {
            if (pada > row.first_pada) out.push_back(',');
            out.push_back(static_cast<char>('0' + pada));
        }
        out.push_back(']');
        append_poruthams(r, row.match, false);
        r.number("matched_count", row.match.matched_halves / 2.0);
        r.text("verdict", verdict_text(row.match.verdict));
        r.number("ashtakoota_total", row.match.total_halves / 2.0);
        out.push_back('}');
    }
    out.push_back(']');
    // The empty ayanamsa leaves that member out of the conventions.
    append_conventions(m, {});
    out.push_back('}');
}

}  // namespace velor
