#include "game/map/model/ContinentMapValidator.h"

#include "tests/game/map/model/MapFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace game {
namespace {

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
    const Case cases[] = {
        {"ids out of order", [](ContinentMap& m) { m.Cities[4].Id = 9; }, "cities[4]: id 9 where 4 was expected"},
        {"counts disagree with lists", [](ContinentMap& m) { m.Counts.Cities = 6; },
         "counts.cities: 6 does not match the 5 entries"},
        {"one-way neighbour", [](ContinentMap& m) { m.Areas[2].Neighbours = {}; },
         "areas[1].neighbours[1]: area 2 does not list area 1 back"},
        {"neighbour listed twice", [](ContinentMap& m) { m.Areas[0].Neighbours = {1, 1}; }, "area 1 is listed twice"},
        {"area lists itself", [](ContinentMap& m) { m.Areas[0].Neighbours.push_back(0); }, "the area lists itself"},
        {"area cut off", [](ContinentMap& m) {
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
             std::reverse(m.Areas[0].Shape.begin(), m.Areas[0].Shape.end());
         },
         "areas[0].shape: the polygon is clockwise or flat"},
        {"self-crossing area", [](ContinentMap& m) { std::swap(m.Areas[1].Shape[1], m.Areas[1].Shape[2]); },
         "areas[1].shape: the polygon crosses itself"},
        {"city outside the camera", [](ContinentMap& m) { m.Camera.Bounds.Width = 10.0f; },
         "cities[4]: (10, 2) is outside the camera bounds"},
    };
    for (const Case& c : cases) {
        ContinentMap map = test::SoundMap();
        c.Break(map);
        const std::string problems = Joined(ContinentMapValidator().Validate(map));
        EXPECT_NE(problems.find(c.Expected), std::string::npos) << c.Rule << "\nexpected: " << c.Expected << "\ngot:\n" << problems;
    }
}

TEST(ContinentMapValidator, BrokenIdsStopTheChecksThatIndexByIdInsteadOfReadingOutOfBounds) {
    ContinentMap map = test::SoundMap();
    map.Areas[1].Id = 40;
    map.Cities[0].Area = 40;
    map.Areas[0].Neighbours = {40};
    const std::vector<std::string> problems = ContinentMapValidator().Validate(map);
    ASSERT_EQ(problems.size(), 1u) << Joined(problems);
    EXPECT_EQ(problems[0], "areas[1]: id 40 where 1 was expected (ids run from 0 in order)");
}

TEST(ContinentMapValidator, MinimumCityDistanceScalesWithTheObjectsScale) {
    ContinentMap map = test::SoundMap();
    // Cities 2 and 3 are 2 apart: fine at scale 1, too close when objects are drawn 2.5 times as large.
    EXPECT_TRUE(ContinentMapValidator(1.0f).Validate(map).empty());
    map.ObjectsScale = 2.5f;
    EXPECT_NE(Joined(ContinentMapValidator(1.0f).Validate(map)).find("closer than 2.500"), std::string::npos);
}

} // namespace
} // namespace game
