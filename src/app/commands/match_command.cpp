/*
 * Matches a girl and a boy, or the girl with every star, from options handed over as names and
 * values. One pass over the options fills two person records, and the checks that need several
 * options together come after it, so the order of the options does not change what they mean. Each
 * person is then settled to a star, either the one given or the one of a birth that is cast, and
 * the stars go to the matching and its writers. Notices gather on the way and reach standard error
 * only when the command succeeds; a usage error returns its own line alone.
 */
#include "commands/match_command.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "commands/options.h"
#include "commands/place_option.h"
#include "json/match_json.h"
#include "matching/birth_star.h"
#include "matching/match_table.h"
#include "matching/star_entry.h"
#include "request/entries.h"
#include "request/request.h"
#include "svg/match_svg.h"
#include "text/match_text.h"

namespace velor {
namespace {

using namespace matching;

enum class MatchFormat { text, json, svg };

// The birth options of a person, by their name after the prefix.
constexpr std::array<std::string_view, 7> birth_fields = {
    "date", "time", "zone", "longitude", "latitude", "fold", "place"};

// The accepted forms of the birth options, as the horoscope's messages name them.
constexpr std::array<std::string_view, birth_fields.size()> birth_forms = {
    "YYYY-MM-DD", "HH:MM", "+HH:MM, -HH:MM, a zone name such as Asia/Kolkata, or LMT",
    "D:M or decimal degrees", "D:M or decimal degrees", "earlier or later", "a place's name"};

// One person as the options give them.
struct PersonEntry {
    std::string_view who;    // "girl" or "boy"
    // Points at the value inside the caller's options, so those must outlive the entry. Only
    // whether it is null is asked, and parsed means something only when it is not.
    const std::string* star = nullptr;
    MatchStar parsed{};
    // A view into the caller's option name. Empty means no birth option at all was given, which is
    // how the star and birth forms are told apart.
    std::string_view first_birth;  // the first birth option given, e.g. "girl-date"
    // Indexed as birth_fields: 0 date, 1 time, 2 zone, 3 longitude, 4 latitude, 5 fold, 6 place.
    // The code below uses these numbers directly, so a reordering must change them too.
    std::array<bool, birth_fields.size()> given{};
    HoroscopeRequest request{};
    // The entries as typed, kept for the message about date, time and zone together. The zone
    // starts at its default so that the message has one to show when none was given.
    std::string_view date_text, time_text, zone_text = "+00:00";
    std::string_view place_text;  // --girl-place or --boy-place, empty when not given
};

std::string value_problem(std::string_view name, std::string_view value, std::string_view problem) {
    return "--" + std::string(name) + " " + quoted(value) + ": " + std::string(problem);
}

// Reads one birth option into the person's request, as the horoscope's
// option of the same name reads it; the problem, or empty.
std::string read_birth_field(PersonEntry& p, std::size_t field, std::string_view name,
                             std::string_view value) {
    // The place is only noted here, because a longitude, latitude or zone that takes precedence
    // over the atlas may still follow among the options. settle_person looks it up.
    if (birth_fields[field] == "place") {
        p.place_text = value;
        return {};
    }
    if (field == 0) p.date_text = value;
    if (field == 1) p.time_text = value;
    if (field == 2) p.zone_text = value;
    const std::string problem = read_birth_entry(birth_fields[field], std::string(value), p.request);
    return problem.empty() ? std::string() : value_problem(name, value, problem);
}

// The person of that prefix in "girl-date", or nullptr.
PersonEntry* person_of(std::string_view name, PersonEntry& girl, PersonEntry& boy,
                       std::string_view& field) {
    // The dash must follow the prefix at once: "girl-date" gives the girl and the field "date",
    // while "girls-date" belongs to nobody. With nullptr the field is left as it was.
    for (PersonEntry* p : {&girl, &boy}) {
        if (name.size() > p->who.size() && name.substr(0, p->who.size()) == p->who &&
            name[p->who.size()] == '-') {
            field = name.substr(p->who.size() + 1);
            return p;
        }
    }
    return nullptr;
}

// Reads every option in the order given; the first problem, or empty.
std::string read_options(const OptionValues& options, PersonEntry& girl, PersonEntry& boy,
                         std::optional<MatchFormat>& format, bool& table,
                         std::optional<AyanamsaChoice>& ayanamsa) {
    for (const OptionValue& o : options) {
        // Looks back only as far as the option itself, found by its address, so the second of two
        // equal names is the one refused, whatever the values.
        for (const OptionValue& other : options) {
            if (&other == &o) break;
            if (other.name == o.name) return "--" + o.name + " given twice";
        }
        std::string_view field;
        PersonEntry* p = person_of(o.name, girl, boy, field);
        if (o.name == "format") {
            if (same_letters(o.value, "text")) format = MatchFormat::text;
            else if (same_letters(o.value, "json")) format = MatchFormat::json;
            else if (same_letters(o.value, "svg")) format = MatchFormat::svg;
            else return value_problem(o.name, o.value, "expected text, json or svg");
        } else if (o.name == "table") {
            // A caller that passes names with values, such as a query string, can attach one to a
            // flag.
            if (!o.value.empty()) return "--table takes no value";
            table = true;
        } else if (o.name == "ayanamsa") {
            ayanamsa = parse_ayanamsa(o.value);
            if (!ayanamsa) return value_problem(o.name, o.value, std::string("expected ") + ayanamsa_forms);
        } else if (p != nullptr && field == "star") {
            const StarEntry entry = parse_star(o.value);
            if (!entry.problem.empty()) return value_problem(o.name, o.value, entry.problem);
            p->star = &o.value;
            p->parsed = entry.value;
        } else {
            // The array's size stands for not found. Both a name without a person's prefix and a
            // prefixed name with an unknown field, such as "girl-colour", end there.
            std::size_t index = birth_fields.size();
            for (std::size_t i = 0; p != nullptr && i < birth_fields.size(); ++i)
                if (birth_fields[i] == field) index = i;
            if (index == birth_fields.size())
                return "unknown option " + quoted("--" + o.name) + " for match; see velor help match";
            if (p->first_birth.empty()) p->first_birth = o.name;
            p->given[index] = true;
            if (std::string problem = read_birth_field(*p, index, o.name, o.value); !problem.empty())
                return problem;
        }
    }
    return {};
}

// The person's star: given, or from the birth. The problem, or empty.
std::string settle_person(PersonEntry& p, MatchPerson& person, std::string& notices) {
    const std::string who(p.who);
    if (p.star != nullptr && !p.first_birth.empty()) {
        return "--" + who + "-star and --" + std::string(p.first_birth) + ": the " + who +
               " is given by star or by birth, not both";
    }
    if (p.star != nullptr) {
        person.star = p.parsed;
        return {};
    }
    if (p.first_birth.empty()) {
        return "the " + who + " is missing: give --" + who + "-star STAR (" + star_form +
               ") or the " + who + "'s birth, --" + who + "-date, --" + who + "-time, --" + who +
               "-longitude and --" + who + "-latitude";
    }
    // The overrides are copied before given is changed below, so they still tell what the user
    // typed from what the atlas supplied.
    if (p.given[6]) {
        const PlaceOverrides given{p.given[3], p.given[4], p.given[2]};
        std::string note;
        const std::string problem =
            apply_place_option(p.place_text, given, p.request, note, who + "-place");
        // The problem arrives with the program's prefix, which usage_error will add again, so it
        // is cut off here.
        if (!problem.empty()) return problem.substr(std::string_view("velor: ").size());
        if (!note.empty()) notices += note + "\n";
        // The place has supplied both coordinates, so the check for required entries below must
        // count them as given.
        p.given[3] = p.given[4] = true;
        if (!given.zone) p.zone_text = p.request.atlas_place.zone;
    }
    // Zone and fold are left out since a birth can do without them. With only --girl-date and
    // --girl-place given, the first one missing is --girl-time.
    for (const std::size_t i : {0u, 1u, 3u, 4u}) {
        if (p.given[i]) continue;
        return "--" + who + "-" + std::string(birth_fields[i]) + " " +
               std::string(birth_forms[i]) + " is required with --" +
               std::string(p.first_birth) + "; see velor help match";
    }
    // Needs the date, time, zone and longitude already in the request, so it follows the place and
    // the required entries. The message quotes three options because the problem lies in their
    // combination.
    if (const std::string problem = set_ut_entries(p.request); !problem.empty()) {
        return "--" + who + "-date " + std::string(p.date_text) + " --" + who + "-time " +
               std::string(p.time_text) + " --" + who + "-zone " + std::string(p.zone_text) +
               ": " + problem;
    }
    if (const std::string notice = zone_notice(p.request); !notice.empty())
        notices += "velor: " + who + ": " + notice + "\n";
    const BirthStar birth = birth_star(p.request);
    person.star = birth.star;
    person.by_birth = true;
    person.chevvai = birth.chevvai;
    return {};
}

}  // namespace

CommandOutput run_match(const OptionValues& options) {
    PersonEntry girl;
    PersonEntry boy;
    girl.who = "girl";
    boy.who = "boy";
    // Set before the options are read, so that a time typed with its own second can replace it.
    girl.request.local.second = 30;  // as the horoscope's entries set it
    boy.request.local.second = 30;
    std::optional<MatchFormat> format;
    bool table = false;
    std::optional<AyanamsaChoice> ayanamsa;
    if (const std::string problem = read_options(options, girl, boy, format, table, ayanamsa);
        !problem.empty())
        return usage_error(problem);
    // Applied after all options are read and before either person is settled, since birth_star
    // casts from the request. A star given by name involves no cast, hence the refusal when
    // neither person has a birth.
    if (ayanamsa) {
        if (girl.first_birth.empty() && boy.first_birth.empty())
            return usage_error("--ayanamsa goes with a person given by birth: it is the zodiac "
                               "the births are cast in");
        girl.request.ayanamsa = *ayanamsa;
        boy.request.ayanamsa = *ayanamsa;
    }
    if (table) {
        if (boy.star != nullptr || !boy.first_birth.empty())
            return usage_error("--table matches the girl with every star; give no --boy-star "
                               "or boy's birth with it");
        // An empty format compares unequal to svg, so leaving --format out passes and gives text.
        if (format == MatchFormat::svg)
            return usage_error("--format 'svg': the table is text or json");
    }

    MatchReading reading;
    std::string notices;
    if (std::string problem = settle_person(girl, reading.girl, notices); !problem.empty())
        return usage_error(problem);
    // Returns before the boy is settled, who would otherwise be reported as missing.
    if (table) {
        const std::vector<TableRow> rows = match_table(reading.girl.star);
        CommandOutput result;
        result.err = notices;
        if (format == MatchFormat::json) {
            append_match_table_json(result.out, reading.girl.star, rows);
            result.out.push_back('\n');
        } else {
            result.out = match_table_text(reading.girl.star, rows);
        }
        return result;
    }
    if (std::string problem = settle_person(boy, reading.boy, notices); !problem.empty())
        return usage_error(problem);
    reading.match = match_stars(reading.girl.star, reading.boy.star);
    // Both requests hold the same choice, so either would do when both are births. The pointer may
    // lead into girl or boy, which live until reading has been written out.
    if (reading.girl.by_birth || reading.boy.by_birth)
        reading.ayanamsa = reading.girl.by_birth ? girl.request.ayanamsa.name.data()
                                                 : boy.request.ayanamsa.name.data();

    CommandOutput result;
    result.err = notices;
    switch (format.value_or(MatchFormat::text)) {
        case MatchFormat::text: result.out = match_text(reading); break;
        case MatchFormat::json:
            append_match_json(result.out, reading);
            result.out.push_back('\n');
            break;
        case MatchFormat::svg: result.out = match_svg(reading); break;
    }
    return result;
}

}  // namespace velor
