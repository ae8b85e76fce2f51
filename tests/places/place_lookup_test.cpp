// Places by name in the atlas the program carries, against GeoNames' own
// coordinates and zones (tests/places/fixtures/places.tsv, written by
// tools/make-atlas from its input).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "places/atlas.h"
#include "places/closest_names.h"
#include "places/name_key.h"
#include "places/place_lookup.h"
#include "request/entries.h"

namespace velor {
namespace {

// One row of the fixture. The coordinates stay as text until they are compared, so that the test
// converts them itself.
struct FixturePlace {
    std::string query;
    long id;
    std::string latitude, longitude, zone;
};

std::vector<FixturePlace> fixture_places() {
    const std::string path = std::string(VELOR_PLACES_FIXTURES) + "/places.tsv";
    std::ifstream in(path);
    // A failure here does not stop the function, because the fatal assertions need a function
    // returning void. An unreadable file gives an empty list, and the caller's minimum of 50 rows
    // then ends the test.
    EXPECT_TRUE(in) << "cannot read " << path;
    std::vector<FixturePlace> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // Splits on tabs alone, so a query may hold spaces and commas. A missing field stays
        // empty, and an id that is no number becomes 0.
        std::stringstream split(line);
        FixturePlace row;
        std::string id;
        std::getline(split, row.query, '\t');
        std::getline(split, id, '\t');
        std::getline(split, row.latitude, '\t');
        std::getline(split, row.longitude, '\t');
        std::getline(split, row.zone, '\t');
        row.id = std::atol(id.c_str());
        rows.push_back(row);
    }
    return rows;
}

TEST(PlaceLookup, RandomPlacesResolveToGeoNamesCoordinatesAndZone) {
    const std::vector<FixturePlace> rows = fixture_places();
    ASSERT_GE(rows.size(), 50u);
    for (const FixturePlace& row : rows) {
        const PlaceResolution r = resolve_place(row.query);
        ASSERT_TRUE(r.found) << row.query << ": " << r.problem;
        EXPECT_EQ(r.place.geonames_id, row.id) << row.query;
        // Exact equality is meant: the same decimal text converts to the same double, so a
        // difference shows that a coordinate was rounded or altered on its way into the atlas.
        EXPECT_EQ(r.place.latitude, std::strtod(row.latitude.c_str(), nullptr)) << row.query;
        EXPECT_EQ(r.place.longitude, std::strtod(row.longitude.c_str(), nullptr)) << row.query;
        EXPECT_EQ(r.place.zone, row.zone) << row.query;
    }
}

// Different spellings must lead to one id: case, accents, hyphens, stray spaces, older names, and
// a division or country after a comma. One row writes the accented letter as a plain "a" followed
// by a combining tilde. A "geonames:" prefix asks for the id directly.
TEST(PlaceLookup, NamesAliasesAccentsDivisionsAndCountriesFindOnePlace) {
    // GeoNames ids: Chennai 1264527, São Paulo 3448439, Mumbai 1275339,
    // Kolkata 1275004, Springfield (Illinois) 4250542.
    struct Case {
        const char* text;
        long id;
        bool note;  // taken over other places of the name
    } cases[] = {
        {"Chennai", 1264527, false},          {"Chennai, IN", 1264527, false},
        {"Chennai, Tamil Nadu", 1264527, false}, {"chennai , tamil nadu, in", 1264527, false},
        {"Madras", 1264527, true},            {"CHENNAI", 1264527, false},
        {"Sao Paulo", 3448439, false},        {"São Paulo", 3448439, false},
        {"sao-paulo, BR", 3448439, false},    {"Sa\xCC\x83o Paulo", 3448439, false},
        {"Bombay", 1275339, false},           {"Calcutta", 1275004, true},
        {"Springfield, Illinois", 4250542, false}, {"geonames:1264527", 1264527, false},
    };
    for (const Case& c : cases) {
        const PlaceResolution r = resolve_place(c.text);
        ASSERT_TRUE(r.found) << c.text << ": " << r.problem;
        EXPECT_EQ(r.place.geonames_id, c.id) << c.text;
        // Compared in both directions: a place chosen over others of its name must say so, and a
        // choice with no rival must not carry a note.
        EXPECT_EQ(!r.note.empty(), c.note) << c.text << ": " << r.note;
    }
    const PlaceResolution madras = resolve_place("Madras");
    EXPECT_NE(madras.note.find("Madras, Oregon, US"), std::string::npos) << madras.note;
    EXPECT_EQ(resolve_place("Chennai").place.zone, "Asia/Kolkata");
    EXPECT_EQ(resolve_place("Chennai").place.division, "Tamil Nadu");
}

// An ambiguous name is refused and not guessed. Each candidate's `written` text is then resolved
// again and must give that same place with no note, so a user can copy it as it stands.
TEST(PlaceLookup, AmbiguousNamesOfferCandidatesThatEachNameOnePlace) {
    for (const char* text : {"Springfield", "San Jose", "Victoria, US"}) {
        const PlaceResolution r = resolve_place(text);
        ASSERT_FALSE(r.found) << text;
        EXPECT_NE(r.problem.find("places have that name"), std::string::npos) << r.problem;
        ASSERT_GE(r.candidates.size(), 2u) << text;
        EXPECT_LE(r.candidates.size(), place_candidates_shown);
        for (std::size_t i = 0; i < r.candidates.size(); ++i) {
            const PlaceCandidate& c = r.candidates[i];
            if (i > 0) {
                // Larger places come first, and equal populations may stand in either order.
                EXPECT_GE(r.candidates[i - 1].place.population, c.place.population);
            }
            const PlaceResolution again = resolve_place(c.written);
            ASSERT_TRUE(again.found) << c.written << ": " << again.problem;
            EXPECT_EQ(again.place.geonames_id, c.place.geonames_id) << c.written;
            EXPECT_TRUE(again.note.empty()) << c.written;
        }
    }
}

TEST(PlaceLookup, UnknownNamesGetTheClosestAndBadTextIsTold) {
    // A misspelling is still refused; the nearest name is offered as a candidate and not taken
    // silently.
    const PlaceResolution misspelt = resolve_place("Chennnaii");
    ASSERT_FALSE(misspelt.found);
    ASSERT_FALSE(misspelt.candidates.empty()) << misspelt.problem;
    EXPECT_EQ(misspelt.candidates[0].place.geonames_id, 1264527) << misspelt.candidates[0].written;

    const PlaceResolution nothing = resolve_place("Qxzvwqxzvw");
    EXPECT_FALSE(nothing.found);
    EXPECT_TRUE(nothing.candidates.empty());
    EXPECT_FALSE(nothing.problem.empty());

    // The name exists but not in the country asked for. The place found elsewhere is offered, and
    // the country is not ignored to make a match.
    const PlaceResolution elsewhere = resolve_place("Chennai, FR");
    EXPECT_FALSE(elsewhere.found);
    ASSERT_FALSE(elsewhere.candidates.empty());
    EXPECT_EQ(elsewhere.candidates[0].place.geonames_id, 1264527);

    // Texts refused without suggestions: one byte over the limit, a byte that cannot occur in
    // UTF-8, an empty text, a country with no name before it, and a line break inside the name.
    for (const std::string& text : {std::string(place_text_limit + 1, 'a'), std::string("Chen\xFF"),
                                    std::string(""), std::string(" , IN"), std::string("Chen\nnai")}) {
        const PlaceResolution r = resolve_place(text);
        EXPECT_FALSE(r.found) << text;
        EXPECT_TRUE(r.candidates.empty()) << text;
        EXPECT_FALSE(r.problem.empty()) << text;
    }
}

// Hyphens and runs of spaces become one space and the ends are trimmed, but an apostrophe,
// straight or curly, vanishes: "Xi'an" gives "xian" and not "xi an". Some letters fold to two, as
// in "strasse" and "aeroskobing".
TEST(PlaceLookup, NameKeysFoldAccentsCaseAndPunctuation) {
    const Atlas atlas = built_in_atlas();
    const struct {
        const char* text;
        const char* key;
    } cases[] = {
        {"São Paulo", "sao paulo"},     {"SAO  PAULO", "sao paulo"},
        {" Sao-Paulo ", "sao paulo"},   {"Xi'an", "xian"},
        {"Xi’an", "xian"},              {"Łódź", "lodz"},
        {"Straße", "strasse"},          {"Ærøskøbing", "aeroskobing"},
        {"Saint-Étienne", "saint etienne"}, {"İstanbul", "istanbul"},
    };
    for (const auto& c : cases) EXPECT_EQ(name_key(atlas, c.text), c.key) << c.text;
}

TEST(Atlas, EveryPlaceParsesAndEveryZoneIsOneTheZoneOptionTakes) {
    const Atlas atlas = built_in_atlas();
    EXPECT_NE(built_in_atlas_text().find("GeoNames (geonames.org), CC BY 4.0"), std::string::npos);
    ASSERT_FALSE(atlas.places.empty());
    std::set<std::string> zones;
    std::string_view rest = atlas.places;
    long count = 0;
    long previous = 0;
    while (!rest.empty()) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // The extra one steps over the newline, so each line of the section, the last one
        // included, has to end in one.
        rest.remove_prefix(line.size() + 1);
        const long id = std::atol(std::string(first_field(line)).c_str());
        // Strictly greater rules out repeated ids as well as wrong order, and starting from 0
        // requires the first id to be positive. The search by number relies on this order.
        EXPECT_GT(id, previous);
        previous = id;
        Place place;
        // Looks the place up by its id and does not parse the line at hand, so the search is tried
        // on each place in the atlas.
        ASSERT_TRUE(place_by_id(atlas, id, place)) << line;
        zones.insert(place.zone);
        ++count;
    }
    EXPECT_GT(count, 150000);
    // The set holds each zone once, so the parser runs once for a zone and not for each place in
    // it.
    for (const std::string& zone : zones) {
        const ZoneParse parse = parse_zone_choice(zone);
        EXPECT_TRUE(parse.problem.empty()) << zone << ": " << parse.problem;
    }
}

// The numbers in the header are byte offsets from the start of the text. The two header lines take
// 11 + 98 = 109 bytes, four names of 4 bytes end at 125, and places of 6 and 10 bytes end at 141.
// Folds and divisions start where names does and are empty. Changing a line of the sample means
// working the offsets out again.
TEST(Atlas, SortedSectionsAreSearchedToTheirEnds) {
    const std::string text =
        "# a header\n"
        "#sections folds=0000000109 divisions=0000000109 names=0000000109 places=0000000125 "
        "end=0000000141\n"
        "a\t5\nb\t1\nb\t2\nc\t3\n"
        "1\tOne\n20\tTwenty\n";
    const Atlas atlas = atlas_sections(text);
    EXPECT_EQ(lines_with_key(atlas.names, "a"), "a\t5\n");
    EXPECT_EQ(lines_with_key(atlas.names, "b"), "b\t1\nb\t2\n");
    EXPECT_EQ(lines_with_key(atlas.names, "c"), "c\t3\n");
    // "bb" would sort between "b" and "c" and must not match by its first letter; "0" would come
    // before the first line.
    EXPECT_EQ(lines_with_key(atlas.names, "bb"), "");
    EXPECT_EQ(lines_with_key(atlas.names, "0"), "");
    EXPECT_EQ(line_with_number(atlas.places, 1), "1\tOne");
    EXPECT_EQ(line_with_number(atlas.places, 20), "20\tTwenty");
    // 2 must not match the line of 20 by its first digit, and 21 lies past the last line.
    EXPECT_EQ(line_with_number(atlas.places, 2), "");
    EXPECT_EQ(line_with_number(atlas.places, 21), "");
    // Without a sections line there are no offsets, and the result is an empty section and no
    // failure.
    EXPECT_TRUE(atlas_sections("no header\n").places.empty());
}

TEST(ClosestNames, EditsAreCountedUpToTheLimit) {
    EXPECT_EQ(bounded_edit_distance("chennai", "chennai", 2), 0);
    EXPECT_EQ(bounded_edit_distance("chenai", "chennai", 2), 1);
    // The limit is 2, and 3 stands for "more than that", not for the true distance. The next pair
    // needs five insertions and gives 3 as well.
    EXPECT_EQ(bounded_edit_distance("kolkata", "calcutta", 2), 3);
    EXPECT_EQ(bounded_edit_distance("a", "abcdef", 2), 3);
}

}  // namespace
}  // namespace velor
