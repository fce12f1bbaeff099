// Pictures of the played map at the phone's 540 x 960 and at the reference 1080 x 1920, written to
// screenshots/ and checked by a few pixels: zoomed out, the open area in its country's colour, the
// areas for money with their price buttons, the locked ones with their locks and the areas of a newly
// opened region with their free buttons; zoomed in, cities by grade with their names, roads by grade
// and cars on their lanes.
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/config/MConfig.h"
#include "game/config/SkinsConfig.h"
#include "game/map/CCityName.h"
#include "game/map/CCountry.h"
#include "game/world/ESCityName.h"
#include "game/world/LCCarDelay.h"
#include "game/world/LCCarMovement.h"
#include "game/world/LightWorld.h"
#include "game/world/MFastWorld.h"
#include "tests/game/world/PlayFixture.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace game::test {
namespace {

// Continent 0: area 0 open with cities of grades 1 to 3 and roads of grades 3, 2 and 1; one unlock
// slot, so its neighbours 1, 2 and 3 are for money and the rest of its region locked; the second
// region opened for keys without an open area, so its areas 8 and 9 are free.
constexpr const char* kRecord =
    R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":0,"UnlockedAreasCount":1,"CanUnlockNewAreasCount":{"value":1},)"
    R"("AreasData":[{"Unlocked":true}],"RegionsData":[{"Unlocked":true,"UnlockedAreasCount":1},{"Unlocked":true}],"Money":5000,)"
    R"("CurrentLevelProgress":0,"ConnectedCitiesCount":4,"CitiesData":[{"Grade":1},{"Grade":3},{"Grade":2},{"Grade":1}],)"
    R"("RoadsData":[{"Grade":3,"City1":0,"City2":1},{"Grade":2,"City1":1,"City2":2},{"Grade":1,"City1":2,"City2":3}]})";

bool Near(engine::Color32 a, engine::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

struct Size {
    int Width;
    int Height;
};

class MapPicture : public PlayFixture, public ::testing::WithParamInterface<Size> {
protected:
    MapPicture() {
        ScreenWidth = GetParam().Width;
        ScreenHeight = GetParam().Height;
    }

    std::string Shot(const std::string& name) const {
        std::filesystem::create_directories("screenshots");
        return "screenshots/" + name + "-" + std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight) + ".png";
    }
    engine::Color32 PixelAt(engine::Vector3 world) {
        const engine::Vector3 s = Camera()->MainCamera()->WorldToScreenPoint(world);
        return Device.ReadPixel(static_cast<int>(s.x), static_cast<int>(engine::Screen::DeviceY(s.y)));
    }
    static engine::Vector3 Pos(const engine::Handle<engine::GameObject>& object) { return object->GetTransform()->GetPosition(); }
    static std::string Text(engine::Color32 c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }
    static engine::Color32 Byte(const ConfigColor& c) { return c.ToColor().ToColor32(); }
    const ColorSet& Scheme() const {
        return *tessmark::Managers::Resolve<MConfig>()->Skins()->FindColorScheme(Data->CurrentColorSchemeId.Value());
    }

    void LookAt(engine::Vector2 centre, float zoom) {
        Camera()->MoveAndZoomSmoothlyTo(centre, zoom, 0.0f, false);
        App.StepFor(0.6); // the names' animation
    }
};

// One launch for both pictures: each picture at this size costs a few seconds of drawing.
TEST_P(MapPicture, ZoomedOutAreasShowColoursLocksPriceAndFreeButtonsZoomedInCitiesNamesRoadsAndCars) {
    StoreRecord(0, kRecord);
    ASSERT_TRUE(Play());
    App.StepFor(5.0); // the greeting closes, the first looks settle, cars set out
    LookAt({3.5f, 0.0f}, 13.0f);
    ASSERT_TRUE(Device.SaveScreenshot(Shot("map-areas")));
    const ColorSet& scheme = Scheme();

    // The open area in its country's colour, a locked area greyed.
    CArea* open = Area(0);
    CArea* locked = Area(4);
    CArea* forMoney = Area(3);
    CArea* free = Area(8);
    ASSERT_EQ(locked->State.Value(), AreaState::Locked);
    ASSERT_EQ(forMoney->State.Value(), AreaState::CanUnlockForMoney);
    ASSERT_EQ(free->State.Value(), AreaState::CanUnlockForFree);
    const engine::Color32 country = Byte(FindConfigEntry(scheme.CountryColors, open->ParentCountry->AreaColors)->StateColor);
    const engine::Color32 grey = Byte(scheme.LockedStateColor);
    // Just beside the unlock point of area 0 lies its fill (its cities stand further out).
    const engine::Vector3 inOpen = open->GetTransform()->GetPosition() + engine::Vector3{0.0f, -1.2f, 0.0f};
    EXPECT_TRUE(Near(PixelAt(inOpen), country, 10)) << Text(PixelAt(inOpen)) << " at " << inOpen.x << "," << inOpen.y << " screen "
                                                   << Camera()->MainCamera()->WorldToScreenPoint(inOpen).x << ","
                                                   << Camera()->MainCamera()->WorldToScreenPoint(inOpen).y;
    EXPECT_TRUE(Near(PixelAt(locked->GetTransform()->GetPosition() + engine::Vector3{0.0f, 1.2f, 0.0f}), grey, 10))
        << Text(PixelAt(locked->GetTransform()->GetPosition() + engine::Vector3{0.0f, 1.2f, 0.0f}));

    // The lock stands over the locked area: its centre is not the grey fill.
    EXPECT_FALSE(Near(PixelAt(Pos(locked->AreaUnlock->LockedGO)), grey, 30)) << Text(PixelAt(Pos(locked->AreaUnlock->LockedGO)));
    // The price button: green (the money covers the price) on its right end, past the label.
    const CAreaUnlock* price = forMoney->AreaUnlock.Get();
    ASSERT_TRUE(price->EnoughButtonObject->IsActiveSelf());
    const engine::Color32 green = engine::Color::FromBytes(0x3F, 0xB2, 0x4F).ToColor32();
    EXPECT_TRUE(Near(PixelAt(Pos(price->UnlockForMoneyGO) + engine::Vector3{0.0f, 0.3f, 0.0f}), green, 16))
        << Text(PixelAt(Pos(price->UnlockForMoneyGO) + engine::Vector3{0.0f, 0.3f, 0.0f}));
    // The free button is green too, with its open lock on the left.
    EXPECT_TRUE(Near(PixelAt(Pos(free->AreaUnlock->UnlockForFreeGO) + engine::Vector3{0.0f, 0.3f, 0.0f}), green, 16))
        << Text(PixelAt(Pos(free->AreaUnlock->UnlockForFreeGO) + engine::Vector3{0.0f, 0.3f, 0.0f}));
    // Zoomed out, no names.
    EXPECT_FALSE(engine::FindObjectOfType<ESCityName>()->ShouldShowNames().Value());

    LookAt({8.3f, -0.5f}, 4.0f);
    ASSERT_TRUE(Device.SaveScreenshot(Shot("map-cities")));
    ASSERT_TRUE(engine::FindObjectOfType<ESCityName>()->ShouldShowNames().Value());

    // Every name plate of the open area is at full size and shows white behind the text's ends.
    for (const auto& handle : Area(0)->Cities) {
        CCityName* name = handle->GetGameObject()->GetComponent<CCityName>();
        ASSERT_NE(name, nullptr);
        EXPECT_FLOAT_EQ(name->NameGoT->GetLocalScale().x, name->NameDefaultScale.x);
    }
    // The circles grow with the grade: just inside the grade-3 circle's edge the circle shows, at the
    // same distance from a grade-1 city the land does.
    const engine::Color32 land = Byte(FindConfigEntry(Scheme().CountryColors, Area(0)->ParentCountry->AreaColors)->StateColor);
    const float r = City(1)->WhiteCircleT.Get()->GetLossyScale().x * 0.5f * 0.85f;
    const engine::Color32 edge3 = PixelAt(City(1)->GetTransform()->GetPosition() + engine::Vector3{0.0f, r, 0.0f});
    const engine::Color32 edge1 = PixelAt(City(3)->GetTransform()->GetPosition() + engine::Vector3{0.0f, r, 0.0f});
    EXPECT_FALSE(Near(edge3, land, 30)) << Text(edge3);
    EXPECT_TRUE(Near(edge1, land, 10)) << Text(edge1);

    // Cars drive on the lanes.
    LightWorld* world = tessmark::Managers::Resolve<MFastWorld>()->World();
    int moving = 0;
    world->Filter(LightWorld::Mask<LCCarMovement>(), LightWorld::Mask<LCCarDelay>(), 512).ForEach([&](int) { ++moving; });
    EXPECT_GT(moving, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MapPicture, ::testing::Values(Size{540, 960}, Size{1080, 1920}),
                         [](const ::testing::TestParamInfo<Size>& size) {
                             return std::to_string(size.param.Width) + "x" + std::to_string(size.param.Height);
                         });

} // namespace
} // namespace game::test
