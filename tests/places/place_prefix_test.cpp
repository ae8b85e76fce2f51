// Places by the start of a name (for autocompletion) in the atlas the
// program carries. The expected places, populations and order are GeoNames'
// values as the atlas holds them (data/atlas/atlas.tar.xz, read with a full
// scan of its names and places sections in Python when these were written).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "places/atlas.h"
#include "places/place_lookup.h"

namespace velor {
namespace {

std::string ids_of(const std::vector<Place>& places) {
    std::string text;
    for (const Place& place : places) text += std::to_string(place.geonames_id) + " ";
    return text;
}

TEST(PlacePrefix, StartsOfNamesListTheMostPopulousFirst) {
    // GeoNames ids: Chennai 1264527 (4,681,087 people), Chennevières-sur-Marne
    // 3025509, Chennimalai 1274422; Madurai 1264521, Madurāntakam 1264520;
    // São Paulo 3448439 (12,400,232), Saint Petersburg 498817 (an alternate
    // name São Petersburgo); Tiruchirappalli 1254388, Tiruchengode 1254385,
    // Tiruchchendur 1254390; Köln 2886242, Porz am Rhein 2852566 (its
    // alternate name Köln-Porz), Kolno 768785; Kolkata 1275004 (4,631,392),
    // Kuala Lumpur 1735161 (an alternate name Kolalampur); Springfield, Missouri 4409896 and
    // Springfield, Illinois 4250542 (the only Springf... in Illinois).
    struct Case {
        const char* text;
        std::vector<long> first;  // the first places, in order
        std::size_t count;        // how many are listed
    } cases[] = {
        {"Chenn", {1264527, 3025509, 1274422}, 3},
        {"chennai", {1264527}, 1},
        {"MADU", {1264521, 1264520}, 10},
        {"Mādu", {1264521, 1264520}, 10},
        {"sao p", {3448439, 498817}, 10},
        {"SÃO-P", {3448439, 498817}, 10},
        {"Tiruch", {1254388, 1254385, 1254390}, 3},
        {"KÖLN", {2886242, 2852566, 768785}, 3},
        {"Köl", {1275004, 1735161}, 10},
        {"Springf", {4409896}, 10},
        {"Springf, Illinois", {4250542}, 1},
        {"springf, US", {4409896}, 10},
    };
    const Atlas atlas = built_in_atlas();
    for (const Case& c : cases) {
        const PlaceMatches m = find_places_by_prefix(atlas, c.text);
        EXPECT_EQ(m.problem, "") << c.text;
        EXPECT_EQ(m.places.size(), c.count) << c.text << ": got " << ids_of(m.places);
        ASSERT_GE(m.places.size(), c.first.size()) << c.text;
        for (std::size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(m.places[i].geonames_id, c.first[i])
                << c.text << " place " << i << ": got " << ids_of(m.places);
        for (std::size_t i = 1; i < m.places.size(); ++i) {
            EXPECT_GE(m.places[i - 1].population, m.places[i].population) << c.text << " at " << i;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_NE(m.places[i].geonames_id, m.places[j].geonames_id) << c.text << " twice";
        }
    }
}

TEST(PlacePrefix, TheCountBoundsTheListAndTheTextIsCheckedAsForALookup) {
    const Atlas atlas = built_in_atlas();
    // The whole list of a one-letter start is the top of the longer list.
    const PlaceMatches ten = find_places_by_prefix(atlas, "s");
    const PlaceMatches three = find_places_by_prefix(atlas, "s", 3);
    ASSERT_EQ(ten.places.size(), 10u);
    ASSERT_EQ(three.places.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(three.places[i].geonames_id, ten.places[i].geonames_id) << i;
    EXPECT_EQ(ten.places[0].geonames_id, 1796236);  // Shanghai, 22,315,474 people
    EXPECT_TRUE(find_places_by_prefix(atlas, "Chenn", 0).places.empty());

    const PlaceMatches none = find_places_by_prefix(atlas, "Zzqx");
    EXPECT_TRUE(none.places.empty());
    EXPECT_EQ(none.problem, "");
    EXPECT_EQ(ids_of(find_places_by_prefix(atlas, "Chenn, FR").places), "3025509 ");
    EXPECT_TRUE(find_places_by_prefix(atlas, "Chenn, BR").places.empty());

    EXPECT_EQ(find_places_by_prefix(atlas, std::string(201, 'a')).problem, "longer than 200 bytes");
    EXPECT_EQ(find_places_by_prefix(atlas, "Chenn\x01").problem,
              "not UTF-8 text without control characters");
    EXPECT_EQ(find_places_by_prefix(atlas, "\xC3").problem, "not UTF-8 text without control characters");
    EXPECT_NE(find_places_by_prefix(atlas, " - , IN").problem, "");
}

TEST(Atlas, SortedSectionsGiveTheLinesOfAKeysStart) {
    const std::string text =
        "# a header\n"
        "#sections folds=0000000109 divisions=0000000109 names=0000000109 places=0000000135 "
        "end=0000000135\n"
        "a\t5\nb\t1\nb\t2\nba\t7\nbb\t4\nc\t3\n";
    const Atlas atlas = atlas_sections(text);
    ASSERT_EQ(atlas.names.size(), 26u);
    EXPECT_EQ(lines_with_key_prefix(atlas.names, "b"), "b\t1\nb\t2\nba\t7\nbb\t4\n");
    EXPECT_EQ(lines_with_key_prefix(atlas.names, "ba"), "ba\t7\n");
    EXPECT_EQ(lines_with_key_prefix(atlas.names, "a"), "a\t5\n");
    EXPECT_EQ(lines_with_key_prefix(atlas.names, "c"), "c\t3\n");
    EXPECT_EQ(lines_with_key_prefix(atlas.names, "bc"), "");
    EXPECT_EQ(lines_with_key_prefix(atlas.names, "d"), "");
    EXPECT_EQ(lines_with_key_prefix(atlas.names, "0"), "");
    EXPECT_EQ(lines_with_key_prefix(atlas.names, ""), atlas.names);
}

}  // namespace
}  // namespace velor
