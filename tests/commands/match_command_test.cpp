// velor match as a command function: its bad inputs, the forms of a star
// that give the same output, and the birth form against the horoscope's own
// JSON for the same entries.
#include "commands/match_command.h"

#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "matching/star_entry.h"
#include "request/request.h"

namespace velor {
namespace {

CommandOutput run(const OptionValues& options) { return run_match(options); }

// A girl's and a boy's birth, in the horoscope's option forms.
OptionValues births(const std::string& zone = "+05:30") {
    // The zone parameter goes to the girl alone; the boy stays at +05:30.
    // BirthFormTakesTheHoroscopesMoonAndSigns repeats these entries by hand in its calls of
    // horoscope_json, so a change here must be made there too. No format is set, which lets a
    // caller append one without giving it twice.
    return {{"girl-date", "1991-09-01"},  {"girl-time", "17:30"},  {"girl-zone", zone},
            {"girl-longitude", "80:16"},  {"girl-latitude", "13:05"}, {"boy-date", "1988-02-14"},
            {"boy-time", "6:05:40"},      {"boy-zone", "+05:30"},  {"boy-longitude", "78.12E"},
            {"boy-latitude", "9:55N"}};
}

// A bad input must give status 2, nothing on standard output, and one message on standard error.
// The cases also fix which problem is told first: a bad date is reported although the time is
// missing as well, and a bad longitude for the boy comes before the message that his birth is
// incomplete.
TEST(MatchCommand, BadInputsTellTheOptionAndTheAcceptedForm) {
    // Taken from the matching code, so a new wording of the accepted forms needs no change in the
    // cases.
    const std::string form = matching::star_form;
    struct Case {
        OptionValues options;
        std::string message;
    };
    // Where the reason comes from a parser shared with the horoscope, the expected text is taken
    // from that same parser. Those cases check that the option and its value are put before the
    // reason, not the wording of the reason itself.
    const Case cases[] = {
        {{{"girl-star", "0"}, {"boy-star", "4"}},
         "--girl-star '0': no star of that number; expected " + form},
        {{{"girl-star", "4"}, {"boy-star", "28"}},
         "--boy-star '28': no star of that number; expected " + form},
        {{{"girl-star", "rohinee"}, {"boy-star", "4"}},
         "--girl-star 'rohinee': no star of that name; expected " + form},
        {{{"girl-star", "4:5"}, {"boy-star", "4"}},
         "--girl-star '4:5': the pada is 1, 2, 3 or 4; expected " + form},
        {{{"girl-star", ""}, {"boy-star", "4"}}, "--girl-star '': no star given; expected " + form},
        {{{"girl-star", "4:1:2"}, {"boy-star", "4"}},
         "--girl-star '4:1:2': more than one ':'; expected " + form},
        {{{"girl-star", "4"}, {"boy-star", "karthikai"}},
         "--boy-star 'karthikai': Karthikai lies in two signs: give Karthikai:1 (Mesham) or "
         "Karthikai:2 to :4 (Vrishabham)"},
        {{{"girl-star", "4"}, {"girl-date", "1991-09-01"}, {"boy-star", "4"}},
         "--girl-star and --girl-date: the girl is given by star or by birth, not both"},
        {{{"girl-star", "4"}},
         "the boy is missing: give --boy-star STAR (" + form +
             ") or the boy's birth, --boy-date, --boy-time, --boy-longitude and --boy-latitude"},
        {{{"boy-star", "4"}},
         "the girl is missing: give --girl-star STAR (" + form +
             ") or the girl's birth, --girl-date, --girl-time, --girl-longitude and "
             "--girl-latitude"},
        {{{"girl-star", "4"}, {"boy-star", "4"}, {"format", "page"}},
         "--format 'page': expected text, json or svg"},
        {{{"girl-star", "4"}, {"boy-star", "4"}, {"girl-star", "5"}}, "--girl-star given twice"},
        {{{"girl-star", "4"}, {"boy-star", "4"}, {"ayanamsa", "lahiri"}},
         "--ayanamsa goes with a person given by birth: it is the zodiac the births are cast in"},
        {{{"girl-star", "4"}, {"table", ""}, {"boy-star", "4"}},
         "--table matches the girl with every star; give no --boy-star or boy's birth with it"},
        {{{"girl-star", "4"}, {"table", ""}, {"format", "SVG"}},
         "--format 'svg': the table is text or json"},
        {{{"girl-date", "1991-09-01"}, {"girl-longitude", "80:16"}, {"girl-latitude", "13:05"},
          {"boy-star", "4"}},
         "--girl-time HH:MM is required with --girl-date; see velor help match"},
        {{{"girl-date", "1991-02-30"}, {"boy-star", "4"}},
         "--girl-date '1991-02-30': " + std::string(parse_date("1991-02-30").problem)},
        {{{"girl-star", "4"}, {"boy-longitude", "190"}},
         "--boy-longitude '190': " + std::string(parse_longitude("190").problem)},
        {{{"girl-star", "4"}, {"boy-zone", "Mars/Olympus"}},
         "--boy-zone 'Mars/Olympus': " + parse_zone_choice("Mars/Olympus").problem},
        {{{"girl-star", "4"}, {"boy-fold", "sideways"}},
         "--boy-fold 'sideways': " + std::string(parse_fold("sideways").problem)},
        {{{"girl-star", "4"}, {"boy-star", "4"}, {"girl-colour", "red"}},
         "unknown option '--girl-colour' for match; see velor help match"},
    };
    for (const Case& c : cases) {
        const CommandOutput r = run(c.options);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.out, "") << c.message;
        EXPECT_EQ(r.err, "velor: " + c.message + "\n");
    }
}

// Rohini is star 4 and Magam star 10, so the three runs name the same pair. Case, blanks around
// the number or the colon, and the order of the options must leave no trace in the output.
TEST(MatchCommand, NamesInAnyCaseAndNumbersGiveTheSameOutput) {
    for (const char* format : {"text", "JSON", "svg"}) {
        const CommandOutput a = run({{"girl-star", "Rohini:2"}, {"boy-star", "magam"},
                                     {"format", format}});
        const CommandOutput b = run({{"boy-star", " 10"}, {"format", format},
                                     {"girl-star", "4:2"}});
        const CommandOutput c = run({{"girl-star", "ROHINI : 2"}, {"boy-star", "MAGAM"},
                                     {"format", format}});
        EXPECT_EQ(a.status, 0) << a.err;
        EXPECT_EQ(a.err, "");
        // Without this, three empty outputs would pass the comparisons below.
        EXPECT_FALSE(a.out.empty());
        EXPECT_EQ(a.out, b.out) << format;
        EXPECT_EQ(a.out, c.out) << format;
    }
}

TEST(MatchCommand, JsonOfAMatchByStar) {
    // Neither star is given with a pada, hence the null below. The count takes in both ends: from
    // star 1 to star 4 it is 4.
    const CommandOutput r = run({{"girl-star", "aswini"}, {"boy-star", "rohini"}, {"format", "json"}});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string& j = r.out;
    // A position of 0 means that the output begins with this text.
    EXPECT_EQ(j.find("{\"girl\":{\"nakshatra\":{\"index\":1,\"name\":\"Aswini\"},\"pada\":null,"
                     "\"rasi\":{\"index\":1,\"name\":\"Mesham\"}},"),
              0u)
        << j;
    EXPECT_NE(j.find("{\"name\":\"dinam\",\"result\":\"matched\",\"detail\":\"count 4\"}"),
              std::string::npos);
    // The list of houses is written even when neither person has a birth.
    EXPECT_NE(j.find("\"chevvai_houses\":[2,4,7,8,12]"), std::string::npos);
    EXPECT_EQ(j.find("chevvai_dosham"), std::string::npos) << "no birth, no dosham member";
    EXPECT_EQ(j.find("\"ayanamsa\""), std::string::npos);
    EXPECT_EQ(j.back(), '\n');
    // The first line feed is also the last character, so the document is a single line.
    EXPECT_EQ(j.find('\n'), j.size() - 1);
}

// The value of the first member "name": after from, as text up to the next
// comma or brace.
std::string member_after(const std::string& json, const std::string& name, std::size_t from = 0) {
    // A text search, not a JSON parser: it suits numbers, true, false and null, but would cut a
    // string value at a comma inside it. When from is npos, because the caller's own search
    // failed, the result is "?" too, which fails a comparison or makes std::stoi throw.
    const std::size_t at = json.find("\"" + name + "\":", from);
    if (at == std::string::npos) return "?";
    // Skips the name, its two quotes and the colon. In {"pada":2} the match is at 1, the value
    // starts at 1 + 4 + 3 = 8, and the result is 2.
    const std::size_t start = at + name.size() + 3;
    return json.substr(start, json.find_first_of(",}", start) - start);
}

// The horoscope's JSON of one person's entries, as velor --format json writes it.
std::string horoscope_json(const std::string& date, const std::string& time,
                           const std::string& zone, const std::string& lon, const std::string& lat) {
    HoroscopeRequest r;
    // Replaces the whole of local, so the seconds have to be set after it and before parse_time is
    // given local.
    r.local = parse_date(date).value;
    r.local.second = 30;  // as the horoscope's entries set it
    const CalendarTime t = parse_time(time, r.local).value;
    r.local.hour = t.hour;
    r.local.minute = t.minute;
    r.local.second = t.second;
    const ZoneParse z = parse_zone_choice(zone);
    r.zone = z.value;
    r.zone_minutes = z.value.offset_minutes;
    r.longitude_degrees = parse_longitude(lon).value;
    r.latitude_degrees = parse_latitude(lat).value;
    // Needs the local time, zone and longitude filled in above, and must run before the cast. An
    // empty string means success. EXPECT is used because a fatal ASSERT can't stand in a function
    // that returns a value.
    EXPECT_EQ(set_ut_entries(r), "");
    std::string json;
    append_horoscope_json(json, r, cast_record(r), request_tamil_almanac(r));
    return json;
}

// Star, pada and the houses of Mars are worked out again from the horoscope's JSON and compared
// with what the match wrote for the same entries.
TEST(MatchCommand, BirthFormTakesTheHoroscopesMoonAndSigns) {
    for (const char* zone : {"+05:30", "Asia/Kolkata"}) {
        // The lambda is called on the spot, to add the format to the options from births.
        const CommandOutput r = run([&] {
            OptionValues o = births(zone);
            o.push_back({"format", "json"});
            return o;
        }());
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string girl = horoscope_json("1991-09-01", "17:30", zone, "80:16", "13:05");
        const std::string boy = horoscope_json("1988-02-14", "6:05:40", "+05:30", "78.12E", "9:55N");
        for (const auto& [who, json] : {std::pair{"girl", girl}, std::pair{"boy", boy}}) {
            // The bodies by code: MO's nakshatra and degrees give star and pada.
            const auto body = [&](const char* code, const std::string& member) {
                // Starts at the body's code and takes the first member of that name after it, so
                // code has to come before the other members of a body.
                return member_after(json, member, json.find(std::string("\"code\":\"") + code));
            };
            // The horoscope counts stars from 0, the match from 1.
            const int star = std::stoi(body("MO", "nakshatra_index")) + 1;
            // The circle holds 108 padas of 3°20' each, four to a star. At 45 degrees the quotient
            // is 13.5, cut to 13; 13 % 4 + 1 gives pada 2.
            const int pada = static_cast<int>(std::stod(body("MO", "sidereal_degrees")) / (360.0 / 108.0)) % 4 + 1;
            // The person's name is a key in the dosham part as well, so the search includes the
            // first member to land on the right object.
            const std::size_t person = r.out.find(std::string("\"") + who + "\":{\"nakshatra\"");
            EXPECT_EQ(member_after(r.out, "index", person), std::to_string(star)) << who;
            EXPECT_EQ(member_after(r.out, "pada", person), std::to_string(pada)) << who;
            // Mars's house from the Lagnam, the Moon and Venus.
            const int mars = std::stoi(body("MA", "sign_index"));
            const std::size_t dosham = r.out.find(std::string("\"") + who + "\":{\"from_lagnam\"");
            ASSERT_NE(dosham, std::string::npos) << r.out;
            const std::pair<const char*, const char*> references[] = {
                {"LG", "lagnam"}, {"MO", "moon"}, {"VE", "venus"}};
            for (const auto& [code, name] : references) {
                // Counts signs from the reference to Mars with the reference as house 1. Adding 12
                // is needed because % keeps the sign in C++: Mars in 1 and the Moon in 4 give -3,
                // then 9, and so house 10.
                const int house = ((mars - std::stoi(body(code, "sign_index"))) % 12 + 12) % 12 + 1;
                const bool bad = house == 2 || house == 4 || house == 7 || house == 8 || house == 12;
                EXPECT_EQ(member_after(r.out, std::string("mars_house_from_") + name, dosham),
                          std::to_string(house))
                    << who << " " << name;
                // The opening quote in the search keeps from_moon from matching inside
                // mars_house_from_moon.
                EXPECT_EQ(member_after(r.out, std::string("from_") + name, dosham),
                          bad ? "true" : "false")
                    << who << " " << name;
            }
        }
        EXPECT_NE(r.out.find("\"ayanamsa\":\"velor\""), std::string::npos);
    }
}

TEST(MatchCommand, ABirthAndAStarTogetherAndTheTable) {
    OptionValues o = {{"girl-star", "4:2"},        {"boy-date", "1988-02-14"},
                      {"boy-time", "6:05"},        {"boy-longitude", "78.12E"},
                      {"boy-latitude", "9:55N"},   {"format", "json"}};
    const CommandOutput mixed = run(o);
    ASSERT_EQ(mixed.status, 0) << mixed.err;
    // The girl is given by star, so she has no dosham while the boy has one.
    EXPECT_NE(mixed.out.find("\"chevvai_dosham\":{\"girl\":null,\"boy\":{"), std::string::npos);

    const CommandOutput table = run({{"girl-star", "rohini"}, {"table", ""}});
    ASSERT_EQ(table.status, 0) << table.err;
    // rfind from position 0 can match nowhere else, which makes this a test of how the text
    // begins.
    EXPECT_EQ(table.out.rfind("Girl  Rohini, Vrishabham: every star as her match", 0), 0u);
    const CommandOutput table_json = run({{"girl-star", "rohini"}, {"table", ""}, {"format", "json"}});
    ASSERT_EQ(table_json.status, 0);
    std::size_t rows = 0;
    // Moving on by one character after a match keeps the loop from finding the same one again. The
    // count covers the whole document, so the member padas written anywhere else would change it
    // too.
    for (std::size_t at = 0; (at = table_json.out.find("\"padas\":", at)) != std::string::npos; ++at)
        ++rows;
    EXPECT_EQ(rows, 38u);
}

}  // namespace
}  // namespace velor
