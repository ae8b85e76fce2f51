// Places by name through the program: velor places, --place beside or
// instead of the coordinates and zone, and a batch's place field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_run.h"

namespace velor::e2e {
namespace {

// Checks that a place name stands for its coordinates and zone wherever the program takes one:
// horoscope, almanac, calendar, match and batch input. The main method is to run the same request
// twice, by name and by written-out entries, and to ask for the same bytes, so the tests need not
// hold the expected documents. Notices and candidates are looked for on standard error, where a
// name read as another place is told without failing the run, while an ambiguous or unknown name
// ends with 2. Further tests cover the places command, its prefix search, and zones that are not
// zone names.
TEST(Places, APlaceGivesTheBytesOfItsCoordinatesAndZone) {
    // Chennai, Kolkata and New York as GeoNames gives them (ids 1264527,
    // 1275004, 5128581); Kolkata in June 1943 kept war time, +06:30.
    struct Case {
        std::vector<std::string> by_place, by_entries;
    } cases[] = {
        {{"--date", "1991-09-01", "--time", "17:30", "--place", "Madras", "--name", "Ravi"},
         {"--date", "1991-09-01", "--time", "17:30", "--zone", "Asia/Kolkata", "--longitude",
          "80.27847", "--latitude", "13.08784", "--name", "Ravi"}},
        {{"--date", "1943-06-15", "--time", "10:00", "--place", "kolkata, west bengal", "--format",
          "dasa"},
         {"--date", "1943-06-15", "--time", "10:00", "--zone", "Asia/Kolkata", "--longitude",
          "88.36304", "--latitude", "22.56263", "--format", "dasa"}},
        {{"--date", "2024-07-04", "--time", "21:15", "--place", "New York City, US", "--zone",
          "+05:30", "--latitude", "40:43N"},
         {"--date", "2024-07-04", "--time", "21:15", "--zone", "+05:30", "--longitude",
          "-74.00597", "--latitude", "40:43N"}},
        {{"panchangam", "--date", "2026-12-20", "--place", "Chennai"},
         {"panchangam", "--date", "2026-12-20", "--zone", "Asia/Kolkata", "--longitude",
          "80.27847", "--latitude", "13.08784"}},
    };
    // Entries given beside the place win over it. In the New York case the zone +05:30 and the
    // latitude 40:43N are kept, and only the longitude -74.00597 comes from the atlas, so the
    // second list must mix both sources.
    for (const Case& c : cases) {
        const ProgramRun a = run_velor_with(c.by_place);
        const ProgramRun b = run_velor_with(c.by_entries);
        // Without this, two refused runs would both have empty output and count as equal.
        EXPECT_EQ(a.status, 0) << a.err;
        EXPECT_EQ(a.out, b.out) << c.by_place[5];
    }
    // Madras is a former name of Chennai and also a town in Oregon. The run goes on with Chennai
    // but must say so and name the other place.
    const ProgramRun madras = run_velor_with(cases[0].by_place);
    EXPECT_EQ(madras.err.rfind("velor: --place 'Madras': taken as Chennai, Tamil Nadu, IN", 0), 0u)
        << madras.err;
    EXPECT_NE(madras.err.find("Madras, Oregon, US"), std::string::npos) << madras.err;
}

TEST(Places, TheCalendarAndTheMatchTakePlacesAsTheHoroscopeDoes) {
    // Chennai as GeoNames gives it (id 1264527): 80.27847 E, 13.08784 N,
    // Asia/Kolkata; what is given beside the place keeps its own value.
    const std::vector<std::string> girl = {"--girl-date", "1991-09-01", "--girl-time", "17:30"};
    const std::vector<std::string> boy = {"--boy-date", "1990-01-01", "--boy-time", "06:00"};
    // The first list is taken by value, so girl and boy can be reused in several cases without
    // being changed.
    auto joined = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The three pairs are a month, a whole year in JSON with zone and latitude overridden, and a
    // match in which the girl's zone comes from the place and the boy's is given beside it.
    struct Case {
        std::vector<std::string> by_place, by_entries;
    } cases[] = {
        {{"calendar", "2027-01", "--place", "Chennai"},
         {"calendar", "2027-01", "--zone", "Asia/Kolkata", "--longitude", "80.27847", "--latitude",
          "13.08784"}},
        {{"calendar", "2027", "--place", "Chennai, IN", "--zone", "+05:00", "--latitude", "10",
          "--format", "json"},
         {"calendar", "2027", "--zone", "+05:00", "--longitude", "80.27847", "--latitude", "10",
          "--format", "json"}},
        {joined(joined({"match"}, girl), joined({"--girl-place", "Chennai"},
                                                joined(boy, {"--boy-place", "Kolkata",
                                                             "--boy-zone", "+06:30"}))),
         joined(joined({"match"}, girl),
                joined({"--girl-zone", "Asia/Kolkata", "--girl-longitude", "80.27847",
                        "--girl-latitude", "13.08784"},
                       joined(boy, {"--boy-zone", "+06:30", "--boy-longitude", "88.36304",
                                    "--boy-latitude", "22.56263"})))},
    };
    for (const Case& c : cases) {
        const ProgramRun a = run_velor_with(c.by_place);
        const ProgramRun b = run_velor_with(c.by_entries);
        EXPECT_EQ(a.status, 0) << a.err;
        // These names are the atlas's own, so nothing is to be told; the notice is kept for a name
        // that had to be read as another place, as with Madras below.
        EXPECT_EQ(a.err, "") << c.by_place[0];
        // Two empty outputs would pass the comparison that follows.
        EXPECT_FALSE(a.out.empty()) << c.by_place[0];
        EXPECT_EQ(a.out, b.out) << c.by_place[0] << " " << c.by_place[1];
    }
    // A name taken over others is told, an ambiguous one is exit 2 with the
    // candidates, under the option's own name.
    const ProgramRun madras = run_velor_with(joined(
        joined({"match"}, girl), {"--girl-place", "Madras", "--boy-star", "rohini", "--format",
                                  "json"}));
    EXPECT_EQ(madras.status, 0) << madras.err;
    EXPECT_EQ(madras.err.rfind("velor: --girl-place 'Madras': taken as Chennai, Tamil Nadu, IN", 0),
              0u)
        << madras.err;
    // The girl is given by star, so the boy's place is the only thing left to refuse; the count of
    // 21 is that of the atlas and changes with its data.
    const ProgramRun springfield =
        run_velor_with(joined({"match", "--girl-star", "1"}, joined(boy, {"--boy-place",
                                                                           "Springfield"})));
    EXPECT_EQ(springfield.status, 2);
    EXPECT_EQ(springfield.out, "");
    EXPECT_EQ(springfield.err.rfind("velor: --boy-place 'Springfield': 21 places have that name", 0),
              0u)
        << springfield.err;
    // A misspelt name is refused, but the intended place must be among the names offered, on an
    // indented line of its own.
    const ProgramRun calendar = run_velor_with({"calendar", "2027", "--place", "Chenaii"});
    EXPECT_EQ(calendar.status, 2);
    EXPECT_NE(calendar.err.find("\n  Chennai, Tamil Nadu, IN; population 4681087;"),
              std::string::npos)
        << calendar.err;
    // With no place at all the message names both ways of giving one.
    const ProgramRun none = run_velor_with({"calendar", "2027"});
    EXPECT_EQ(none.err, "velor: calendar: no place; --longitude ANGLE and --latitude ANGLE, or "
                        "--place NAME\n");
}

TEST(Places, TheJsonNamesTheAtlasPlaceOnlyWhenOneWasGiven) {
    // The date is in June 1943 so that the zone's offset differs from today's, which shows that it
    // is taken for the day of birth.
    const ProgramRun run = run_velor_with(
        {"--date", "1943-06-15", "--time", "10:00", "--place", "Kolkata", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"name\":\"Kolkata\",\"division\":\"West Bengal\",\"country\":\"IN\","
                           "\"geonames_id\":1275004,\"zone\":\"Asia/Kolkata\"}"),
              std::string::npos)
        << run.out;
    // 390 minutes are 6 hours 30; the present offset of +05:30 would give 330.
    EXPECT_NE(run.out.find("\"zone_minutes\":390"), std::string::npos);
    const ProgramRun plain = run_velor_with({"--date", "1943-06-15", "--time", "10:00", "--zone",
                                             "Asia/Kolkata", "--longitude", "88.36304",
                                             "--latitude", "22.56263", "--format", "json"});
    // The same coordinates and zone written out must not be traced back to an atlas place.
    EXPECT_EQ(plain.out.find("geonames_id"), std::string::npos);
}

TEST(Places, AmbiguousAndUnknownNamesExitTwoWithTheCandidates) {
    // err_starts must open the message and err_holds may stand anywhere in it. The cases are an
    // ambiguous name, a misspelt one, one with nothing near it, a known name in the wrong country,
    // and the command without a name. For the wrong country the message still shows the zone of
    // the Chennai that exists.
    struct Case {
        std::vector<std::string> arguments;
        std::string err_starts, err_holds;
    } cases[] = {
        {{"--date", "1991-09-01", "--time", "17:30", "--place", "Springfield"},
         "velor: --place 'Springfield': ", "\n  Springfield, Illinois, US; population 116565; "
                                           "39.80172, -89.64371; America/Chicago; write "
                                           "'Springfield, Illinois'\n"},
        {{"--date", "1991-09-01", "--time", "17:30", "--place", "Chenaii"},
         "velor: --place 'Chenaii': no place of that name in the atlas; the closest names:\n",
         "  Chennai, Tamil Nadu, IN;"},
        {{"places", "Qxzvwqxzvw"}, "velor: places 'Qxzvwqxzvw': no place", ""},
        {{"panchangam", "--date", "2026-12-20", "--place", "Chennai, FR"},
         "velor: --place 'Chennai, FR': no place of that name lies there", "Asia/Kolkata"},
        {{"places"}, "velor: places needs a place's name", ""},
    };
    for (const Case& c : cases) {
        const ProgramRun run = run_velor_with(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments.back();
        // A script reading standard output must not take a list of candidates for a result.
        EXPECT_EQ(run.out, "") << c.arguments.back();
        EXPECT_EQ(run.err.rfind(c.err_starts, 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.err_holds), std::string::npos) << run.err;
        // The message may run over several lines, unlike the single-line refusals elsewhere, but
        // its last line has to be complete.
        EXPECT_EQ(run.err.back(), '\n');
    }
}

TEST(Places, ThePlacesCommandListsTheMatchesBestFirst) {
    // The name is typed without its accent and must still find the accented one; the line ends
    // with the form to write to get this place again.
    const ProgramRun text = run_velor_with({"places", "Sao Paulo"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.rfind("São Paulo, São Paulo, BR; population 12400232; -23.5475, -46.63611; "
                             "America/Sao_Paulo; write 'São Paulo'\n",
                             0),
              0u)
        << text.out;
    // The JSON numbers in the %.17g form of the program's every output.
    const ProgramRun json = run_velor_with({"places", "--text", "Madras", "--format", "json"});
    ASSERT_EQ(json.status, 0) << json.err;
    // The whole array is compared, so the order counts: Chennai, found by its other name, stands
    // before the town actually called Madras.
    EXPECT_EQ(json.out,
              "[{\"name\":\"Chennai\",\"ascii_name\":\"Chennai\",\"division\":\"Tamil Nadu\","
              "\"country\":\"IN\",\"population\":4681087,\"latitude\":13.08784,"
              "\"longitude\":80.278469999999999,\"zone\":\"Asia/Kolkata\",\"geonames_id\":1264527},"
              "{\"name\":\"Madras\",\"ascii_name\":\"Madras\",\"division\":\"Oregon\","
              "\"country\":\"US\",\"population\":6662,\"latitude\":44.633450000000003,"
              "\"longitude\":-121.12949,\"zone\":\"America/Los_Angeles\",\"geonames_id\":5738690}]\n");
}

TEST(Places, APrefixListsThePlacesWhoseNamesStartWithIt) {
    // GeoNames ids and populations as the atlas holds them: Chennai 1264527
    // (4,681,087), Chennevières-sur-Marne 3025509, Chennimalai 1274422;
    // Madurai 1264521, Madurāntakam 1264520.
    const ProgramRun text = run_velor_with({"places", "Chenn", "--prefix"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(text.out,
              "Chennai, Tamil Nadu, IN; population 4681087; 13.08784, 80.27847; Asia/Kolkata; "
              "write 'Chennai'\n"
              "Chennevières-sur-Marne, Île-de-France, FR; population 18314; 48.79702, 2.54046; "
              "Europe/Paris; write 'Chennevières-sur-Marne'\n"
              "Chennimalai, Tamil Nadu, IN; population 16268; 11.16378, 77.60388; Asia/Kolkata; "
              "write 'Chennimalai'\n");
    // The JSON in the form of a whole name's: Madurai's object is the one
    // velor places Madurai gives.
    const ProgramRun json = run_velor_with({"places", "--prefix", "--text", "MĀDU", "--format", "json"});
    const ProgramRun madurai = run_velor_with({"places", "Madurai", "--format", "json"});
    ASSERT_EQ(json.status, 0) << json.err;
    ASSERT_EQ(madurai.status, 0) << madurai.err;
    // One character is dropped in front and two at the end, three in all, leaving the bare object.
    // This holds only while Madurai gives a single match.
    const std::string object = madurai.out.substr(1, madurai.out.size() - 3);  // without [ ]\n
    EXPECT_EQ(json.out.rfind("[" + object + ",{\"name\":\"Madurāntakam\"", 0), 0u) << json.out;
    EXPECT_EQ(json.out.substr(json.out.size() - 2), "]\n");
    std::size_t objects = 0;
    // Each object carries the key once, so counting the key counts the objects; at + 1 moves the
    // search past the match just found.
    for (std::size_t at = json.out.find("\"geonames_id\""); at != std::string::npos;
         at = json.out.find("\"geonames_id\"", at + 1))
        ++objects;
    EXPECT_EQ(objects, 10u) << json.out;
    // No name starts so: exit 2, the closest names as for an unknown name.
    const ProgramRun none = run_velor_with({"places", "Chenaix", "--prefix"});
    // The prefix that fits nothing is run again as a whole name, and both messages must be the
    // same text, not merely alike.
    const ProgramRun unknown = run_velor_with({"places", "Chenaix"});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, unknown.err);
    EXPECT_NE(none.err.find("\n  Chennai, Tamil Nadu, IN; population 4681087;"), std::string::npos)
        << none.err;
    // The option is a plain switch, so a value attached to it is refused instead of being ignored.
    const ProgramRun valued = run_velor_with({"places", "Chenn", "--prefix=yes"});
    EXPECT_EQ(valued.status, 2);
    EXPECT_EQ(valued.out, "");
}

TEST(Places, BatchLinesTakeAPlaceInTheOrderTheHeaderNames) {
    const std::string input =
        "place,date,time,name\n"
        "\"Chennai, Tamil Nadu\",1991-09-01,17:30,Ravi\n"
        "Springfield,1991-09-01,17:30,S\n"
        "date,time,zone,longitude,latitude,name\n"
        "1991-09-01,17:30,Asia/Kolkata,80.27847,13.08784,Ravi\n";
    // Two jobs are used so that the results, which may be finished in any order, must still come
    // out in the order of the input.
    const ProgramRun run = run_velor_with({"--batch", "-", "--jobs", "2"}, input);
    // One bad line makes the status 1, not 2, and the other lines are still answered.
    EXPECT_EQ(run.status, 1);
    const std::size_t first_end = run.out.find('\n');
    const std::size_t second_end = run.out.find('\n', first_end + 1);
    ASSERT_NE(second_end, std::string::npos) << run.out;
    const std::string first = run.out.substr(0, first_end);
    const std::string second = run.out.substr(first_end + 1, second_end - first_end - 1);
    // The third piece runs to the end of the output and so keeps its line feed, which is why one
    // is added to the first piece in the last comparison.
    const std::string third = run.out.substr(second_end + 1);
    EXPECT_NE(first.find("\"geonames_id\":1264527"), std::string::npos) << first;
    // The failed line keeps its position on standard output as an error object, and the same
    // problem is told on standard error.
    EXPECT_EQ(second.rfind("{\"line\":3,\"error\":\"place 'Springfield': 21 places", 0), 0u) << second;
    EXPECT_NE(run.err.find("velor: line 3: place 'Springfield': "), std::string::npos) << run.err;
    // The same birth by coordinates: the same object but for its line and
    // the atlas place.
    std::string expected = third;
    // The text "line":5 is 8 characters long, and both line numbers have one digit, so the
    // replacement has the same length.
    expected.replace(expected.find("\"line\":5"), 8, "\"line\":2");
    // The place object ends just before the day_time member, so the character at at - 1 is its
    // closing brace.
    const std::size_t at = expected.find(",\"day_time\"");
    const std::string atlas = ",\"name\":\"Chennai\",\"division\":\"Tamil Nadu\",\"country\":\"IN\","
                              "\"geonames_id\":1264527,\"zone\":\"Asia/Kolkata\"}";
    // That brace is replaced by the atlas members, which bring their own closing brace, so the
    // object is extended without a second one.
    expected.replace(at - 1, 1, atlas);
    EXPECT_EQ(first + "\n", expected);
}

}  // namespace
}  // namespace velor

namespace velor::e2e {
namespace {

TEST(Places, AZoneGivenAsAnAbbreviationOrAPlaceIsAnsweredWithItsZones) {
    // The date is part of the first answer, since the zones using IST are named for that day. The
    // second case has neither time nor coordinates, yet the zone is what must be told, so it is
    // checked before the missing entries.
    struct Case {
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {{"--date", "2020-07-01", "--time", "10:00", "--zone", "IST", "--longitude", "1",
          "--latitude", "1"},
         "velor: --zone 'IST': an abbreviation, not a zone name; on 2020-07-01 IST is used by "
         "Asia/Kolkata and Europe/Dublin; give a zone name such as Asia/Kolkata, or an offset "
         "such as +05:30\n"},
        {{"--zone", "Asia/Chennai", "--date", "2020-07-01"},
         "velor: --zone 'Asia/Chennai': unknown zone name; the place Chennai, Tamil Nadu, IN "
         "keeps the zone Asia/Kolkata: give --zone Asia/Kolkata, or --place 'Chennai' for its "
         "coordinates too\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = run_velor_with(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // The message is compared whole, because the suggested zone name, offset or place is what
        // the user will type next.
        EXPECT_EQ(run.err, c.err);
    }
}

}  // namespace
}  // namespace velor::e2e
