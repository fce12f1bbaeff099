// Every shipped continent built and drawn headless, the way a player first sees it once its map is
// shown: the whole continent, then its start area at the launch zoom with the city names; and on a
// 540 x 960 phone screen at the launch zoom, over a locked neighbour with its lock icon, over a locked
// region's key button and at the selection zoom. The frames are written as PNG files (screenshots/
// under the test's working folder) and checked by their pixels: open land of each area in its
// country's colour, each city's building picture over its point, each border line in the border
// colour, the lock and key button where they stand, and the sea in the water colour.
#include "engine/core/Transform.h"
#include "game/config/ConfigAssets.h"
#include "game/config/SkinsConfig.h"
#include "game/map/CArea.h"
#include "game/map/CCity.h"
#include "game/map/CAreaUnlock.h"
#include "game/map/CCityName.h"
#include "game/map/CRegion.h"
#include "game/map/ContinentSceneBuilder.h"
#include "game/map/model/ContinentMapLoader.h"
#include "game/map/model/MapGeometry.h"
#include "tests/game/map/WorldFixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace game::test {
namespace {

constexpr int kSide = 800;

std::vector<std::string> ShippedFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ContinentsDir()))
        if (entry.path().extension() == ".json" && entry.path().filename() != ContinentMapLoader::kIndexFile)
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A point of the area far from its edges and from everything drawn over the fill, or none.
bool OpenLandOf(const ContinentMap& map, const MapArea& area, float clearance, MapPoint& out) {
    const MapRect b = MapGeometry::Bounds(area.Shape);
    double best = 0.0;
    for (int i = 1; i < 16; ++i) {
        for (int j = 1; j < 16; ++j) {
            const MapPoint p{b.X + b.Width * i / 16.0f, b.Y + b.Height * j / 16.0f};
            if (!MapGeometry::Contains(area.Shape, p)) continue;
            double d = MapGeometry::DistanceToEdges(area.Shape, p);
            for (const MapCity& c : map.Cities) d = std::min(d, MapGeometry::Distance(p, c.Position) - 0.5);
            for (const MapDecor& decor : area.Decor) d = std::min(d, MapGeometry::Distance(p, decor.Position));
            for (const MapBlocker& blocker : map.Blockers)
                d = MapGeometry::Contains(blocker.Shape, p) ? 0.0 : std::min(d, MapGeometry::DistanceToEdges(blocker.Shape, p));
            // Unlock icons stand at the button points; keep clear of them too.
            d = std::min(d, MapGeometry::Distance(p, area.UnlockButton) - 0.8);
            if (d > best) {
                best = d;
                out = p;
            }
        }
    }
    return best >= clearance;
}

class ShippedContinentPicture : public WorldFixture, public ::testing::WithParamInterface<std::string> {
protected:
    ShippedContinentPicture() : WorldFixture(kSide, kSide) {}

    std::filesystem::path Shot(const std::string& suffix) {
        std::filesystem::create_directories("screenshots");
        return std::filesystem::path("screenshots") / (std::filesystem::path(GetParam()).stem().string() + suffix + ".png");
    }
};

TEST_P(ShippedContinentPicture, ShowsAreasInCountryColoursCitiesBordersAndSea) {
    std::string error;
    auto map = ContinentMapLoader::LoadFile(ContinentsDir() / GetParam(), &error);
    ASSERT_TRUE(map.has_value()) << error;
    std::shared_ptr<const SkinsConfig> skins = ConfigAssets::Load<SkinsConfig>("SkinsConfig");
    ASSERT_NE(skins, nullptr);
    ASSERT_FALSE(skins->CitiesSkins.empty());
    ContinentSceneSettings settings;
    settings.BuildingSkin = std::make_shared<CitySkin>(skins->CitiesSkins.front().Value);
    ContinentSceneBuilder builder(settings);
    const MapPalette& palette = builder.Settings().Palette;
    CContinent* continent = builder.Build(*map);
    ShowMap(*continent);

    // The whole continent, names hidden as they are when zoomed out this far.
    for (CCity* city : CCity::ALL_ACTIVE_COMPONENTS) city->GetComponent<CCityName>()->NameGoT.Get()->GetGameObject()->SetActive(false);
    const MapRect bounds = MapGeometry::Bounds(map->Map().Coast);
    const float size = std::max(bounds.Width, bounds.Height) * 0.5f + 1.0f;
    engine::Camera* camera = MakeCamera({bounds.X + bounds.Width * 0.5f, bounds.Y + bounds.Height * 0.5f}, size, palette.Water);
    App.Step();
    ASSERT_TRUE(Device.SaveScreenshot(Shot("")));

    int areasChecked = 0, areasRight = 0;
    for (const MapArea& area : map->Map().Areas) {
        MapPoint p;
        if (!OpenLandOf(map->Map(), area, 0.6f, p)) continue;
        ++areasChecked;
        const engine::Color32 expected = palette.Country(map->Map().Countries[area.Country].ColorKey).Fill.ToColor32();
        const engine::Color32 seen = PixelAtWorld(*camera, {p.X, p.Y});
        if (Near(seen, expected)) ++areasRight;
        else ADD_FAILURE() << "area " << area.Id << " at (" << p.X << ", " << p.Y << ") shows " << seen << ", not " << expected;
    }
    EXPECT_GE(areasChecked * 10, static_cast<int>(map->Map().Areas.size()) * 8) << "most areas have open land to look at";
    EXPECT_EQ(areasRight, areasChecked);

    int citiesRight = 0;
    for (const MapCity& c : map->Map().Cities) {
        // The building's picture covers the city's point: it is no longer the area's fill.
        const MapArea& area = map->Map().Areas[static_cast<size_t>(c.Area)];
        const engine::Color32 fill = palette.Country(map->Map().Countries[static_cast<size_t>(area.Country)].ColorKey).Fill.ToColor32();
        if (!Near(PixelAtWorld(*camera, {c.Position.X, c.Position.Y}), fill)) ++citiesRight;
    }
    EXPECT_EQ(citiesRight, static_cast<int>(map->Map().Cities.size())) << "every city's building shows";

    int bordersChecked = 0, bordersRight = 0;
    for (const MapBorder& border : map->Map().CountryBorders) {
        for (size_t i = 0; i + 1 < border.Points.size(); ++i) {
            const MapPoint a = border.Points[i], b = border.Points[i + 1];
            if (MapGeometry::Distance(a, b) < 0.5) continue;
            const MapPoint mid{(a.X + b.X) * 0.5f, (a.Y + b.Y) * 0.5f};
            bool covered = false;
            for (const MapCity& c : map->Map().Cities) covered = covered || MapGeometry::Distance(mid, c.Position) < 0.6;
            for (const MapArea& area : map->Map().Areas) covered = covered || MapGeometry::Distance(mid, area.UnlockButton) < 0.8;
            if (covered) continue;
            ++bordersChecked;
            // The line is a pixel or two wide at this zoom: look at the pixels around the point.
            bool seen = false;
            for (float dx = -0.12f; dx <= 0.121f; dx += 0.06f)
                for (float dy = -0.12f; dy <= 0.121f; dy += 0.06f)
                    seen = seen || Near(PixelAtWorld(*camera, {mid.X + dx, mid.Y + dy}), palette.CountryBorder.ToColor32(), 24);
            if (seen) ++bordersRight;
            break; // one segment per border line
        }
    }
    EXPECT_GT(bordersChecked, 0);
    EXPECT_GE(bordersRight * 10, bordersChecked * 9) << bordersRight << " of " << bordersChecked << " borders drawn";

    EXPECT_TRUE(Near(PixelAtWorld(*camera, {bounds.X - 0.5f, bounds.Y - 0.5f}), palette.Water.ToColor32())) << "the sea";

    // The start area at the launch zoom, names shown.
    for (CCity* city : CCity::ALL_ACTIVE_COMPONENTS) city->GetComponent<CCityName>()->NameGoT.Get()->GetGameObject()->SetActive(true);
    const MapArea& start = map->Map().Areas[static_cast<size_t>(map->Map().StartArea)];
    camera->GetTransform()->SetPosition({start.UnlockButton.X, start.UnlockButton.Y, -20.0f});
    camera->OrthographicSize = map->Map().Camera.DefaultZoom;
    App.StepFrames(2); // the name plates fit themselves one frame after they are enabled
    ASSERT_TRUE(Device.SaveScreenshot(Shot("-start")));
    for (int id : start.Cities) {
        // The plate is light and the text on it dark: a good part of the strip under the city is light.
        const MapCity& c = map->Map().Cities[static_cast<size_t>(id)];
        const engine::Rect view = camera->VisibleWorldRect();
        if (c.Position.X - 1.0f < view.x || c.Position.X + 1.0f > view.XMax() || c.Position.Y - 1.0f < view.y) continue;
        int light = 0, all = 0;
        for (float dx = -0.25f; dx <= 0.25f; dx += 0.05f) {
            const engine::Color32 seen = PixelAtWorld(*camera, {c.Position.X + dx, c.Position.Y - 0.62f});
            ++all;
            if (seen.r + seen.g + seen.b > 3 * 200) ++light;
        }
        EXPECT_GE(light * 3, all) << "city " << id << " shows its name plate (light, with dark letters on it)";
    }
}

// The phone's view: 540 x 960 at the launch zoom over the start area and at the selection zoom over the
// whole continent, with every other area locked (its lock icon shown) and every region's key button.
class PhoneContinentPicture : public WorldFixture, public ::testing::WithParamInterface<std::string> {
protected:
    PhoneContinentPicture() : WorldFixture(540, 960) {}
};

TEST_P(PhoneContinentPicture, LaunchAndSelectionZoomShowSharpAreasLocksAndKeyButtons) {
    std::string error;
    auto map = ContinentMapLoader::LoadFile(ContinentsDir() / GetParam(), &error);
    ASSERT_TRUE(map.has_value()) << error;
    const ContinentMap& m = map->Map();
    ContinentSceneBuilder builder;
    const MapPalette& palette = builder.Settings().Palette;
    CContinent* continent = builder.Build(*map);
    ShowMap(*continent);
    for (CArea* area : continent->ActiveGO.Get()->GetComponentsInChildren<CArea>(true))
        if (area->UniqueID != m.StartArea) area->AreaUnlock.Get()->LockedGO.Get()->SetActive(true);
    for (CRegion* region : continent->ActiveGO.Get()->GetComponentsInChildren<CRegion>(true)) {
        if (region->KeysToUnlock == 0) continue;
        region->UnlockButton.Get()->GetGameObject()->SetActive(true);
        region->UnlockButton.Get()->EnoughCostLabel.Get()->SetText(std::to_string(region->KeysToUnlock));
    }
    std::filesystem::create_directories("screenshots");
    const std::string stem = std::filesystem::path(GetParam()).stem().string();

    const MapArea& start = m.Areas[static_cast<size_t>(m.StartArea)];
    engine::Camera* camera = MakeCamera({start.UnlockButton.X, start.UnlockButton.Y}, m.Camera.DefaultZoom, palette.Water);
    App.StepFrames(2);
    ASSERT_TRUE(Device.SaveScreenshot(std::filesystem::path("screenshots") / (stem + "-phone-launch.png")));
    // A locked neighbour, framed as the camera frames an area, shows its lock icon over its fill.
    const MapArea& next = m.Areas[static_cast<size_t>(start.Neighbours.front())];
    camera->GetTransform()->SetPosition({next.UnlockButton.X, next.UnlockButton.Y, -20.0f});
    App.StepFrames(1);
    ASSERT_TRUE(Device.SaveScreenshot(std::filesystem::path("screenshots") / (stem + "-phone-locked.png")));
    const engine::Color32 fill = palette.Country(m.Countries[static_cast<size_t>(next.Country)].ColorKey).Fill.ToColor32();
    EXPECT_FALSE(Near(PixelAtWorld(*camera, {next.UnlockButton.X, next.UnlockButton.Y}), fill, 24)) << "the lock icon shows";

    // A locked region's key button: navy with its key, never the green of an area's price button.
    const MapRegion& region = m.Regions[1];
    camera->GetTransform()->SetPosition({region.UnlockButton.X, region.UnlockButton.Y, -20.0f});
    App.StepFrames(2);
    ASSERT_TRUE(Device.SaveScreenshot(std::filesystem::path("screenshots") / (stem + "-phone-key.png")));
    const float plateEdge = region.UnlockButton.X + 0.6f;
    EXPECT_TRUE(Near(PixelAtWorld(*camera, {plateEdge, region.UnlockButton.Y}), palette.KeyButton.ToColor32(), 24))
        << PixelAtWorld(*camera, {plateEdge, region.UnlockButton.Y});

    camera->GetTransform()->SetPosition({m.Camera.SelectionCentre.X, m.Camera.SelectionCentre.Y, -20.0f});
    camera->OrthographicSize = m.Camera.SelectionZoom;
    for (CCity* city : CCity::ALL_ACTIVE_COMPONENTS) city->GetComponent<CCityName>()->NameGoT.Get()->GetGameObject()->SetActive(false);
    App.StepFrames(1);
    ASSERT_TRUE(Device.SaveScreenshot(std::filesystem::path("screenshots") / (stem + "-phone-selection.png")));
    const MapRect land = MapGeometry::Bounds(m.Coast);
    EXPECT_TRUE(Near(PixelAtWorld(*camera, {land.X - 0.5f, land.Y + land.Height * 0.5f}), palette.Water.ToColor32())) << "the sea";
}

INSTANTIATE_TEST_SUITE_P(Shipped, PhoneContinentPicture, ::testing::ValuesIn(ShippedFiles()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             return std::filesystem::path(param.param).stem().string();
                         });

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedContinentPicture, ::testing::ValuesIn(ShippedFiles()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             return std::filesystem::path(param.param).stem().string();
                         });

} // namespace
} // namespace game::test
