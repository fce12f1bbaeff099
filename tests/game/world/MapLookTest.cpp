// The played map as a player sees it at 540 x 960: cities of grades 1 to 3 with their circles by
// grade and their buildings, roads of grades 1 to 3 with cars on their lanes. The picture is written
// to screenshots/ and checked by a few pixels.
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/world/ESCityView.h"
#include "game/world/LCCarMovement.h"
#include "game/world/LCCarDelay.h"
#include "game/world/LightWorld.h"
#include "game/world/MFastWorld.h"
#include "tests/game/world/PlayFixture.h"

#include <cstdlib>
#include <filesystem>

namespace game::test {
namespace {

constexpr const char* kRecord =
    R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":0,"AreasData":[{"Unlocked":true}],"Money":5000,)"
    R"("CurrentLevelProgress":0,"ConnectedCitiesCount":4,"CitiesData":[{"Grade":1},{"Grade":3},{"Grade":2},{"Grade":1}],)"
    R"("RoadsData":[{"Grade":3,"City1":0,"City2":1},{"Grade":2,"City1":1,"City2":2},{"Grade":1,"City1":2,"City2":3}]})";

class MapLook : public PlayFixture {
protected:
    engine::Color32 PixelAt(engine::Vector3 world) {
        const engine::Vector3 s = Camera()->MainCamera()->WorldToScreenPoint(world);
        return Device.ReadPixel(static_cast<int>(s.x), static_cast<int>(engine::Screen::DeviceY(s.y)));
    }
    static std::string Text(engine::Color32 c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }
    static bool Near(engine::Color32 a, engine::Color32 b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
};

TEST_F(MapLook, CitiesAndRoadsByGradeWithCarsOnTheirLanes) {
    StoreRecord(0, kRecord);
    ASSERT_TRUE(Play());
    ASSERT_TRUE(StepUntil([&] { return City(2) != nullptr && City(2)->ConnectedRoads.size() == 2; }, 2.0));
    App.StepFor(6.0); // the upgrade animations end, the greeting closes, cars set out
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/map-grades.png"));

    // The circles grow with the grade: just inside the grade-3 circle's edge the circle shows, and
    // at the same distance above a grade-1 city the land does.
    const float big = City(1)->WhiteCircleT.Get()->GetLossyScale().x * 0.5f * 0.85f;
    const engine::Vector3 c1 = City(1)->GetTransform()->GetPosition();
    const engine::Vector3 c3 = City(3)->GetTransform()->GetPosition();
    const engine::Color32 edge3 = PixelAt(c1 + engine::Vector3{0.0f, big, 0.0f});
    const engine::Color32 edge1 = PixelAt(c3 + engine::Vector3{0.0f, big, 0.0f});
    const engine::Color32 land = PixelAt(c3 + engine::Vector3{0.0f, 3.0f * big, 0.0f});
    EXPECT_FALSE(Near(edge3, land, 12)) << "inside the grade-3 circle: " << Text(edge3) << " vs the land " << Text(land);
    EXPECT_TRUE(Near(edge1, land, 12)) << "outside the grade-1 circle: " << Text(edge1) << " vs the land " << Text(land);

    LightWorld* world = tessmark::Managers::Resolve<MFastWorld>()->World();
    int moving = 0;
    world->Filter(LightWorld::Mask<LCCarMovement>(), LightWorld::Mask<LCCarDelay>(), 512).ForEach([&](int) { ++moving; });
    EXPECT_GT(moving, 0) << "cars drive";
}

} // namespace
} // namespace game::test
