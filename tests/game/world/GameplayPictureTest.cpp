#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIM.h"
#include "game/screens/UIPBoosterTimer.h"
#include "tests/game/world/CarWorldFixture.h"

#include <cstdlib>
#include <filesystem>

namespace game::test {
namespace {

using GameplayPicture = CarWorldFixture;

engine::Color32 PixelAtWorld(engine::RenderDevice& device, const engine::Camera& camera, engine::Vector3 world) {
    const engine::Vector3 screen = camera.WorldToScreenPoint(world);
    return device.ReadPixel(static_cast<int>(screen.x), static_cast<int>(engine::Screen::DeviceY(screen.y)));
}

bool Near(engine::Color32 a, engine::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TEST_F(GameplayPicture, LanesBetweenTheConnectedCitiesCoinsOverArrivalsAndTheBoosterTimer) {
    OpenScreen();
    ASSERT_TRUE(Play());
    Meta->AddBoosterTime(150);
    // The launch lifts the start cover; here the test does.
    tessmark::TaskExtension::RunParallel(tessmark::UIM::FadeOut(0.1f));
    engine::Camera* camera = MakeCamera({8.5f, -0.2f}, 4.2f);
    int arrivals = 0;
    engine::Disposable counter = Missions->CarTripDone.Subscribe([&] { ++arrivals; });
    ASSERT_TRUE(StepUntil([&] { return arrivals > 0; }, 12.0));
    App.StepFor(0.2); // the coin has risen a little and stands at full size
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/gameplay-cars.png"));

    // A lane: the middle of road 0-1's first lane shows the road's cream.
    const CPairedRoad* road = RoadBetween(0, 1);
    const engine::Vector3 mid = (road->Lane1.StartPos + road->Lane1.EndPos) * 0.5f;
    EXPECT_TRUE(Near(PixelAtWorld(Device, *camera, {mid.x, mid.y, 0.0f}), engine::Color::FromBytes(0xF2, 0xDD, 0xB0).ToColor32(), 12));
    // A coin: the popup's centre is golden.
    ASSERT_FALSE(Popups().empty());
    const engine::Transform* coin = World().Get<LCIncomeText>(Popups()[0]).TextT.Get();
    const engine::Color32 gold = PixelAtWorld(Device, *camera, coin->GetPosition() + engine::Vector3(0.0f, 0.1f, 0.0f));
    EXPECT_GT(gold.r, 150);
    EXPECT_GT(gold.r, gold.b + 60);
    // The booster timer in the right column under the settings cog: its white panel and its time.
    auto* timer = tessmark::UIM::ResolveUIEntity<UIPBoosterTimer>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->IsOpen.Value());
    EXPECT_EQ(timer->TimeLabel()->GetText().substr(0, 6), "00:02:");
    const engine::Color32 panel = Device.ReadPixel(540 - 30, 262);
    EXPECT_GT(panel.r, 230);
    EXPECT_GT(panel.b, 230);
    counter.Dispose();
}

} // namespace
} // namespace game::test
