// Pictures of playing, at the phone's 540 x 960, written to screenshots/ and checked by a few pixels:
// a road drag resting on its target with the price popup, the road it built, and the continent
// selection.
#include "framework/ui/UIM.h"
#include "game/config/MConfig.h"
#include "game/screens/UIEContinentPanel.h"
#include "game/screens/UIPCostPopup.h"
#include "game/screens/UIPInGameTopPanel.h"
#include "game/screens/UIWContinentSelection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/game/map/WorldFixture.h"
#include "tests/game/world/PlayFixture.h"

#include <filesystem>

namespace game::test {
namespace {

class PlayPicture : public PlayFixture {
protected:
    static std::filesystem::path Shot(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        return std::filesystem::path("screenshots") / (name + ".png");
    }
    engine::Color32 PixelAt(engine::Vector2 screen) {
        return Device.ReadPixel(static_cast<int>(screen.x), static_cast<int>(engine::Screen::DeviceY(screen.y)));
    }
    const ColorSet& Scheme() const {
        const MConfig* config = tessmark::Managers::Resolve<MConfig>();
        return *FindConfigEntry(config->Skins()->ColorSchemes, static_cast<ColorSchemeId>(Data->CurrentColorSchemeId.Value()));
    }
};

TEST_F(PlayPicture, ADragRestingOnItsTargetShowsTheDashedPathAndThePriceThenTheRoadStands) {
    ASSERT_TRUE(Play());
    App.StepFor(1.0);
    CCity* a = City(0);
    CCity* b = City(1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    MouseDrag({ScreenOf(a), ScreenOf(b)}, false);
    App.Step();
    ASSERT_TRUE(Device.SaveScreenshot(Shot("play_drag_cost_popup")));
    auto* popup = tessmark::UIM::ResolveUIEntity<UIPCostPopup>();
    ASSERT_TRUE(popup->IsOpen.Value());
    // The price card stands above the target city, white with the price in green.
    const engine::Vector2 card = ScreenOf(b) + engine::Vector2{0.0f, 45.0f};
    EXPECT_TRUE(Near(PixelAt(card + engine::Vector2{-60.0f, 0.0f}), engine::Color{1.0f, 1.0f, 1.0f}.ToColor32(), 12))
        << PixelAt(card);
    // The path between the cities is drawn in the building colour, somewhere across its width.
    const engine::Vector2 mid = (ScreenOf(a) + ScreenOf(b)) * 0.5f;
    const engine::Color32 building = Scheme().RoadBuildingColor.ToColor().ToColor32();
    bool pathSeen = false;
    for (int dy = -6; dy <= 6 && !pathSeen; ++dy)
        for (int dx = -6; dx <= 6 && !pathSeen; ++dx) pathSeen = Near(PixelAt(mid + engine::Vector2{float(dx), float(dy)}), building, 40);
    EXPECT_TRUE(pathSeen) << PixelAt(mid);

    MouseUp(ScreenOf(b));
    App.StepFor(1.5); // the road's build animation
    ASSERT_TRUE(Device.SaveScreenshot(Shot("play_road_built")));
    EXPECT_FALSE(popup->IsOpen.Value());
    EXPECT_EQ(a->ConnectedRoads.size(), 1u);
    // A cream lane passes near the middle of the two cities.
    bool laneSeen = false;
    for (int dy = -10; dy <= 10 && !laneSeen; ++dy) {
        const engine::Color32 c = PixelAt(mid + engine::Vector2{0.0f, float(dy)});
        laneSeen = c.r > 220 && c.g > 200 && c.b > 150;
    }
    EXPECT_TRUE(laneSeen) << PixelAt(mid);
}

TEST_F(PlayPicture, TheSelectionShowsItsTitleACardAndThePageDots) {
    ASSERT_TRUE(Play());
    Data->TotalLevelsGained.SetValue(89); // the continents button is open (its locked look takes no press)
    App.StepFor(1.0);
    auto* bar = tessmark::UIM::ResolveUIEntity<UIPInGameTopPanel>();
    ASSERT_NE(bar, nullptr);
    Click(ScreenOf(bar->ContinentSelectButton()->GetGameObject()->GetComponent<engine::RectTransform>()));
    UIWContinentSelection* selection = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        selection = tessmark::UIM::ResolveUIEntity<UIWContinentSelection>();
        return selection != nullptr && selection->IsOpen.Value();
    }, 3.0));
    App.StepFor(1.5);
    ASSERT_TRUE(Device.SaveScreenshot(Shot("play_continent_selection")));
    // The card: white, with its green go button.
    UIEContinentPanel* card = selection->ContinentPanels()[0];
    const engine::Vector2 go = ScreenOf(card->GoButton()->GetGameObject()->GetComponent<engine::RectTransform>());
    EXPECT_TRUE(Near(PixelAt(go + engine::Vector2{-100.0f, 0.0f}), engine::Color::FromBytes(63, 178, 79).ToColor32(), 24))
        << PixelAt(go);
    EXPECT_TRUE(Near(PixelAt(go + engine::Vector2{0.0f, 110.0f}), engine::Color{1.0f, 1.0f, 1.0f}.ToColor32(), 16))
        << PixelAt(go + engine::Vector2{0.0f, 110.0f});
    // The title band across the top.
    EXPECT_TRUE(Near(PixelAt({20.0f, 940.0f}), engine::Color::FromBytes(36, 67, 90).ToColor32(), 24)) << PixelAt({20.0f, 940.0f});
}

} // namespace
} // namespace game::test
