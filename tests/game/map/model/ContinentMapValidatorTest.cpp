/*
 * Breaks the sound fixture one edit at a time and checks that the validator reports the fault with
 * the path of its entry. Validate returns the list of problems, while Check hands out a
 * ValidContinentMap only when that list is empty. Tables of lambdas cover the rules and the
 * references, and each case starts from a new fixture. The later tests cover limits that depend on
 * the setup: the sprite variations, the distance between cities and the order in which checks may
 * run.
 */
#include "game/map/model/ContinentMapValidator.h"

#include "tests/game/map/model/MapFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace game {
namespace {

// Ends each problem with a newline, so an empty result means no problems, and a comparison with
// one full line proves that it was the only one.
std::string Joined(const std::vector<std::string>& problems) {
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    return all;
}

TEST(ContinentMapValidator, TheSoundFixtureHasNoProblems) {
    EXPECT_EQ(Joined(ContinentMapValidator().Validate(test::SoundMap())), "");
}

TEST(ContinentMapValidator, EachBrokenRuleIsReportedAtItsEntry) {
    struct Case {
        const char* Rule;
        std::function<void(ContinentMap&)> Break;
        const char* Expected;
    };
    // The values are picked against the fixture's geometry. City 4 at (6, 1) is still on land but
    // in the square of area 1; (1.7, 2.7) lies in the lake that spans 1.5 to 2 and 2.5 to 3; city
    // 3 at (5.5, 2) is 0.5 from city 2 at (5, 2). Swapping two corners of area 1 turns its square
    // into a bow tie. A camera width of 10 from x -5 ends at x 5, which leaves city 4 at x 10
    // outside.
    const Case cases[] = {
        {"ids out of order", [](ContinentMap& m) { m.Cities[4].Id = 9; }, "cities[4]: id 9 where 4 was expected"},
        {"counts disagree with lists", [](ContinentMap& m) { m.Counts.Cities = 6; },
         "counts.cities: 6 does not match the 5 entries"},
        {"one-way neighbour", [](ContinentMap& m) { m.Areas[2].Neighbours = {}; },
         "areas[1].neighbours[1]: area 2 does not list area 1 back"},
        {"neighbour listed twice", [](ContinentMap& m) { m.Areas[0].Neighbours = {1, 1}; }, "area 1 is listed twice"},
        {"area lists itself", [](ContinentMap& m) { m.Areas[0].Neighbours.push_back(0); }, "the area lists itself"},
        {"area cut off", [](ContinentMap& m) {
             // The link between areas 1 and 2 is removed on both sides. Removing one side would be
             // the one-way fault, and here the areas must agree and still be cut off.
             m.Areas[1].Neighbours = {0};
             m.Areas[2].Neighbours = {};
         },
         "areas[2]: cannot be reached through neighbours from the start area 0"},
        {"city in the wrong area", [](ContinentMap& m) { m.Cities[4].Position = {6.0f, 1.0f}; },
         "cities[4]: (6, 1) is outside its area 2"},
        {"city on a lake", [](ContinentMap& m) { m.Cities[1].Position = {1.7f, 2.7f}; }, "stands on blockers[0] (lake)"},
        {"cities too close", [](ContinentMap& m) { m.Cities[3].Position = {5.5f, 2.0f}; },
         "cities[2]: 0.500 from city 3, closer than 1.000"},
        {"start area missing", [](ContinentMap& m) { m.StartArea = 3; }, "startArea: area id 3 is out of range (0..2)"},
        {"start region costs keys", [](ContinentMap& m) { m.Regions[0].KeysToUnlock = 1; },
         "regions[0].keysToUnlock: the start area's region must need 0 keys, not 1"},
        {"keys that cannot be earned", [](ContinentMap& m) { m.Regions[1].KeysToUnlock = 3; },
         "regions[1].keysToUnlock: 3 keys cannot be earned before it (2 left"},
        {"child names another parent", [](ContinentMap& m) { m.Cities[2].Area = 0; },
         "areas[1].cities[0]: cities 2 names areas 0 as its parent"},
        {"child listed by no parent", [](ContinentMap& m) { m.Countries[1].Areas = {}; },
         "areas[2]: is not listed by its parent countries[1]"},
        {"area without cities", [](ContinentMap& m) {
             // The city also leaves the main list and the count, so those rules still hold. City 4
             // is the last one, so the remaining ids still run from 0 without a gap.
             m.Areas[2].Cities = {};
             m.Cities.pop_back();
             m.Counts.Cities = 4;
         },
         "areas[2].cities: the area has no city"},
        {"neighbouring countries share a colour", [](ContinentMap& m) { m.Countries[1].ColorKey = 1; },
         "countries[0].colorKey: 1 is also the colour of neighbouring country 1"},
        {"colour key out of range", [](ContinentMap& m) { m.Countries[1].ColorKey = 8; }, "colorKey: 8 is out of range (1..7)"},
        {"default zoom outside the limits", [](ContinentMap& m) { m.Camera.DefaultZoom = 9.0f; },
         "camera.defaultZoom: 9 is outside the zoom limits (3..8)"},
        {"objects scale of zero", [](ContinentMap& m) { m.ObjectsScale = 0.0f; }, "objectsScale: 0 must be above 0"},
        {"clockwise area", [](ContinentMap& m) {
             // The fixture's squares run counter-clockwise, so reversing the points changes the
             // direction and nothing else about the shape.
             std::reverse(m.Areas[0].Shape.begin(), m.Areas[0].Shape.end());
         },
         "areas[0].shape: the polygon is clockwise or flat"},
        {"self-crossing area", [](ContinentMap& m) { std::swap(m.Areas[1].Shape[1], m.Areas[1].Shape[2]); },
         "areas[1].shape: the polygon crosses itself"},
        {"city outside the camera", [](ContinentMap& m) { m.Camera.Bounds.Width = 10.0f; },
         "cities[4]: (10, 2) is outside the camera bounds"},
        {"a lake across the area between its cities", [](ContinentMap& m) {
             // The lake covers y 0.2 to 3.8 of an area that is 4 high, between city 0 at (1, 1)
             // and city 1 at (3, 3). Neither city stands on it, and the strips of 0.2 left above
             // and below are too thin to count as a way round.
             m.Blockers.push_back({BlockerKind::Lake, {{1.8f, 0.2f}, {2.2f, 0.2f}, {2.2f, 3.8f}, {1.8f, 3.8f}}});
         },
         "areas[0].cities[1]: city 1 cannot be joined by a road inside the area to city 0"},
        {"a notch of the area between its cities", [](ContinentMap& m) {
             // The notch is 0.4 wide and cuts down from the top edge to y 1. Cities 2 and 3 stand
             // at (5, 2) and (7, 2), so the straight line between them leaves the area, although
             // the two halves still meet below y 1.
             m.Areas[1].Shape = {{4, 0}, {8, 0}, {8, 4}, {6.2f, 4}, {6.2f, 1}, {5.8f, 1}, {5.8f, 4}, {4, 4}};
         },
         "areas[1].cities[1]: city 3 cannot be joined by a road inside the area to city 2"},
        {"a city name longer than a plate", [](ContinentMap& m) { m.Cities[3].Name = std::string(25, 'a'); },
         "cities[3].name: 25 bytes, longer than the 24 a name may have"},
        {"an area name longer than a plate", [](ContinentMap& m) { m.Areas[0].Name = std::string(100, 'a'); },
         "areas[0].name: 100 bytes"},
    };
    for (const Case& c : cases) {
        ContinentMap map = test::SoundMap();
        c.Break(map);
        const std::string problems = Joined(ContinentMapValidator().Validate(map));
        // Looks for the expected text anywhere in the list, because one edit may break further
        // rules as well.
        EXPECT_NE(problems.find(c.Expected), std::string::npos) << c.Rule << "\nexpected: " << c.Expected << "\ngot:\n" << problems;
    }
}

TEST(ContinentMapValidator, NamesOfTheLongestAllowedLengthPass) {
    ContinentMap map = test::SoundMap();
    // The limit itself is allowed: 24 bytes pass here, and the table above refuses 25. It counts
    // bytes, so a name with non-ASCII letters in UTF-8 reaches it with fewer characters.
    map.Cities[3].Name = std::string(ContinentMapValidator::kMaxNameBytes, 'a');
    map.Name = std::string(ContinentMapValidator::kMaxNameBytes, 'b');
    EXPECT_EQ(Joined(ContinentMapValidator().Validate(map)), "");
}

// The loader no longer checks references, so the validator alone must refuse each one just outside its
// list, on either side, without reading past a list (the sanitizer build would stop there).
TEST(ContinentMapValidator, EveryReferenceJustOutsideItsListIsRefused) {
    struct Case {
        const char* Reference;
        std::function<void(ContinentMap&, int)> Set;
        int Count;  // entries of the list it points into
        const char* Expected;
    };
    // Count is the size of the list the reference points into, not of the list that holds it: 3
    // areas, 2 countries, 2 regions and 5 cities in the fixture. It must follow the fixture, or
    // the upper value would become a valid id.
    const Case cases[] = {
        {"city.area", [](ContinentMap& m, int v) { m.Cities[4].Area = v; }, 3, "cities[4].area: area id"},
        {"area.country", [](ContinentMap& m, int v) { m.Areas[2].Country = v; }, 2, "areas[2].country: country id"},
        {"country.region", [](ContinentMap& m, int v) { m.Countries[1].Region = v; }, 2, "countries[1].region: region id"},
        {"region.countries", [](ContinentMap& m, int v) { m.Regions[1].Countries[0] = v; }, 2, "regions[1].countries[0]: country id"},
        {"country.areas", [](ContinentMap& m, int v) { m.Countries[1].Areas[0] = v; }, 3, "countries[1].areas[0]: area id"},
        {"area.cities", [](ContinentMap& m, int v) { m.Areas[2].Cities[0] = v; }, 5, "areas[2].cities[0]: city id"},
        {"area.neighbours", [](ContinentMap& m, int v) { m.Areas[2].Neighbours[0] = v; }, 3, "areas[2].neighbours[0]: area id"},
        {"startArea", [](ContinentMap& m, int v) { m.StartArea = v; }, 3, "startArea: area id"},
        {"border.countryA", [](ContinentMap& m, int v) { m.CountryBorders[0].CountryA = v; }, 2, "countryBorders[0]: countries"},
        {"border.countryB", [](ContinentMap& m, int v) { m.CountryBorders[0].CountryB = v; }, 2, "countryBorders[0]: countries"},
    };
    for (const Case& c : cases) {
        // These are the two invalid values nearest to the valid range. For a city id with 5
        // entries, 0 to 4 are valid, so -1 and 5 are tried; a check written with <= instead of <
        // would let 5 through.
        for (const int value : {-1, c.Count}) {
            ContinentMap map = test::SoundMap();
            c.Set(map, value);
            std::vector<std::string> problems;
            EXPECT_FALSE(ContinentMapValidator().Check(map, &problems)) << c.Reference << " = " << value;
            EXPECT_NE(Joined(problems).find(c.Expected), std::string::npos)
                << c.Reference << " = " << value << "\nexpected: " << c.Expected << "\ngot:\n" << Joined(problems);
        }
    }
}

TEST(ContinentMapValidator, ACitysSpriteVariationMustBeInEveryCitySkin) {
    const ContinentMap map = test::SoundMap();  // city 1: set colour 1, variation 2
    // The list holds one count per set colour, and variations are numbered from 0. City 1 uses
    // variation 2, so set colour 1 needs a count of at least 3.
    EXPECT_EQ(Joined(ContinentMapValidator().WithCityVariations({3, 3, 3, 3, 3}).Validate(map)), "");
    // Set colour 1 now has two variations, 0 and 1, so variation 2 of city 1 is refused. The other
    // cities still fit, for example city 3 with variation 1 of the 2 for set colour 3, and so
    // exactly one line is expected.
    EXPECT_EQ(Joined(ContinentMapValidator().WithCityVariations({1, 2, 1, 2, 1}).Validate(map)),
              "cities[1].spriteSetNum: variation 2 is not in every city skin (2 for set colour 1)\n");
    EXPECT_EQ(Joined(ContinentMapValidator().Validate(map)), "") << "without the skins the variation is not checked";
}

TEST(ContinentMapValidator, OnlyASoundMapComesBackAsValid) {
    // Starts with an old entry to prove that Check clears the list even when the map is sound; a
    // caller can reuse one vector.
    std::vector<std::string> problems{"left over"};
    const std::optional<ValidContinentMap> valid = ContinentMapValidator().Check(test::SoundMap(), &problems);
    ASSERT_TRUE(valid);
    EXPECT_EQ(valid->Map(), test::SoundMap());
    EXPECT_TRUE(problems.empty());
    ContinentMap broken = test::SoundMap();
    broken.Cities[0].Position = {30.0f, 30.0f};
    EXPECT_FALSE(ContinentMapValidator().Check(broken, &problems));
    EXPECT_NE(Joined(problems).find("cities[0]: (30, 30) is outside its area 0"), std::string::npos) << Joined(problems);
}

TEST(ContinentMapValidator, BrokenIdsStopTheChecksThatIndexByIdInsteadOfReadingOutOfBounds) {
    ContinentMap map = test::SoundMap();
    map.Areas[1].Id = 40;
    map.Cities[0].Area = 40;
    // Three faults are set, but only the wrong id is reported. Once ids no longer match positions,
    // using 40 as an index would read past a list of three areas, so the reference checks must not
    // run and add problems of their own.
    map.Areas[0].Neighbours = {40};
    const std::vector<std::string> problems = ContinentMapValidator().Validate(map);
    ASSERT_EQ(problems.size(), 1u) << Joined(problems);
    EXPECT_EQ(problems[0], "areas[1]: id 40 where 1 was expected (ids run from 0 in order)");
}

TEST(ContinentMapValidator, MinimumCityDistanceScalesWithTheObjectsScale) {
    ContinentMap map = test::SoundMap();
    // Cities 2 and 3 are 2 apart: fine at scale 1, too close when objects are drawn 2.5 times as large.
    EXPECT_TRUE(ContinentMapValidator(1.0f).Validate(map).empty());
    // The constructor's 1.0 is the distance at scale 1 and is multiplied by the map's scale: 1.0 *
    // 2.5 gives the 2.500 in the message.
    map.ObjectsScale = 2.5f;
    EXPECT_NE(Joined(ContinentMapValidator(1.0f).Validate(map)).find("closer than 2.500"), std::string::npos);
}

} // namespace
} // namespace game
