// The builder against the small fixture continent: the links and values the map systems read, what
// registers when, the layers the road building and the camera cast against, pointer events through
// SDL's queue, and refused input.
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/map/CArea.h"
#include "game/config/ConfigAssets.h"
#include "game/config/SkinsConfig.h"
#include "game/map/CAreaUnlock.h"
#include "game/map/CCity.h"
#include "game/map/CCityName.h"
#include "game/map/CClickable.h"
#include "game/map/CCountry.h"
#include "game/map/CDraggable.h"
#include "game/map/CHoverable.h"
#include "game/map/CPairedRoad.h"
#include "game/map/CRegion.h"
#include "game/map/ContinentSceneBuilder.h"
#include "game/map/MapLayers.h"
#include "game/map/model/ContinentMapLoader.h"
#include "game/map/model/ContinentMapValidator.h"
#include "game/map/model/ContinentMapWriter.h"
#include "tests/game/map/WorldFixture.h"
#include "tests/game/map/model/MapFixture.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

namespace game::test {
namespace {

using engine::Vector2;

// Build takes a ValidContinentMap, which comes out of the validator's Check, so BuildSound runs
// the small map through it first. A built map starts hidden: its regions, countries, areas and
// cities exist but are inactive, so tests that need their colliders or registration call ShowMap
// before looking.
class ContinentSceneBuilderTest : public WorldFixture {
protected:
    CContinent* BuildSound() {
        std::vector<std::string> problems;
        const std::optional<ValidContinentMap> map = ContinentMapValidator().Check(SoundMap(), &problems);
        // gtest evaluates the streamed message on failure alone, so front() is not touched when
        // the map passes and problems is empty. A refused map then yields null, and the tests stop
        // on that.
        EXPECT_TRUE(map) << problems.front();
        return map ? Builder.Build(*map) : nullptr;
    }

    static CArea* Area(CContinent& c, int id) { return c.StartArea.Get()->UniqueID == id ? c.StartArea.Get() : FindArea(c, id); }
    static CArea* FindArea(CContinent& c, int id) {
        // True includes inactive objects, so this also finds areas while the map is still hidden.
        // The result is null when no area has the id.
        for (CArea* area : c.ActiveGO.Get()->GetComponentsInChildren<CArea>(true))
            if (area->UniqueID == id) return area;
        return nullptr;
    }

    ContinentSceneBuilder Builder;
};

TEST_F(ContinentSceneBuilderTest, TheContinentCarriesTheMapsValuesAndLinksEveryLevelBothWays) {
    const ContinentMap map = SoundMap();
    CContinent* c = BuildSound();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->UniqueID, 7);
    EXPECT_EQ(c->Name, "Testa");
    EXPECT_EQ(c->LocalizedName, "continent.testa");
    EXPECT_FALSE(c->ComingSoon);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(c->MinMaxZoomSize, (Vector2{3.0f, 8.0f}));
    EXPECT_FLOAT_EQ(c->DefaultZoom, 5.0f);
    EXPECT_FLOAT_EQ(c->SelectionZoom, 10.0f);
    EXPECT_FLOAT_EQ(c->CameraBoundsRect.x, -5.0f);
    EXPECT_FLOAT_EQ(c->CameraBoundsRect.width, 22.0f);
    EXPECT_EQ(c->SelectionCentrePosition.Get()->GetPosition(), (engine::Vector3{6.0f, 2.0f, 0.0f}));
    EXPECT_EQ(c->RegionsCount, 2);
    EXPECT_EQ(c->CountriesCount, 2);
    EXPECT_EQ(c->AreasCount, 3);
    EXPECT_EQ(c->CitiesCount, 5);
    EXPECT_EQ(c->CountryBorderSRs.size(), map.CountryBorders.size());
    ASSERT_NE(c->StartArea.Get(), nullptr);
    EXPECT_EQ(c->StartArea.Get()->UniqueID, 0);

    const auto regions = c->ActiveGO.Get()->GetComponentsInChildren<CRegion>(true);
    ASSERT_EQ(regions.size(), 2u);
    for (CRegion* region : regions) {
        // Region ids double as indices into the map's list: region 1 is compared with
        // map.Regions[1]. The countries, areas and cities below are looked up the same way through
        // the ids their parents list.
        const MapRegion& r = map.Regions[static_cast<size_t>(region->UniqueID)];
        EXPECT_EQ(region->KeysToUnlock, r.KeysToUnlock);
        EXPECT_EQ(region->ParentContinent.Get(), c);
        ASSERT_NE(region->UnlockButton.Get(), nullptr);
        EXPECT_EQ(region->UnlockButton.Get()->GetGameObject()->Layer, MapLayers::MapButtons);
        // Sizes are asserted before the loops that index by them, as a shorter built list would
        // otherwise be read past its end.
        ASSERT_EQ(region->ChildCountries.size(), r.Countries.size());
        for (size_t i = 0; i < r.Countries.size(); ++i) {
            CCountry* country = region->ChildCountries[i].Get();
            const MapCountry& mc = map.Countries[static_cast<size_t>(r.Countries[i])];
            EXPECT_EQ(country->UniqueID, mc.Id);
            EXPECT_EQ(static_cast<int>(country->AreaColors), mc.ColorKey);
            EXPECT_EQ(country->ParentRegion.Get(), region);
            ASSERT_EQ(country->ChildAreas.size(), mc.Areas.size());
            for (size_t k = 0; k < mc.Areas.size(); ++k) {
                CArea* area = country->ChildAreas[k].Get();
                const MapArea& a = map.Areas[static_cast<size_t>(mc.Areas[k])];
                EXPECT_EQ(area->UniqueID, a.Id);
                EXPECT_EQ(area->ParentCountry.Get(), country);
                ASSERT_EQ(area->NeighbourAreas.size(), a.Neighbours.size());
                for (size_t n = 0; n < a.Neighbours.size(); ++n)
                    EXPECT_EQ(area->NeighbourAreas[n].Get()->UniqueID, a.Neighbours[n]) << "neighbours keep their order";
                EXPECT_EQ(area->AreaSprites.size(), 1u);
                EXPECT_EQ(area->AreaOutlineSprites.size(), 1u);
                EXPECT_EQ(area->DecorSprites.size(), a.Decor.size());
                ASSERT_NE(area->AreaUnlock.Get(), nullptr);
                EXPECT_EQ(area->AreaUnlock.Get()->GetTransform()->GetPosition().XY(), (Vector2{a.UnlockButton.X, a.UnlockButton.Y}));
                ASSERT_EQ(area->Cities.size(), a.Cities.size());
                for (size_t m = 0; m < a.Cities.size(); ++m) {
                    CCity* city = area->Cities[m].Get();
                    const MapCity& mcity = map.Cities[static_cast<size_t>(a.Cities[m])];
                    EXPECT_EQ(city->UniqueID, mcity.Id);
                    EXPECT_EQ(city->ParentArea.Get(), area);
                    EXPECT_EQ(static_cast<int>(city->SetColor), mcity.SetColor);
                    EXPECT_EQ(city->SpriteSetNum, mcity.SpriteSetNum);
                    EXPECT_EQ(city->GetTransform()->GetPosition().XY(), (Vector2{mcity.Position.X, mcity.Position.Y}));
                    EXPECT_FLOAT_EQ(city->ClickColliderRadiusGrade5, map.ClickRadiusByGrade[5]);
                    EXPECT_EQ(c->CitiesById.TryGet(mcity.Id), city);
                }
            }
        }
    }
    // The loop shows that the cities it reached are in the lookup; the count shows that nothing
    // else is.
    EXPECT_EQ(c->CitiesById.Count(), 5u);
}

TEST_F(ContinentSceneBuilderTest, OnlyTheContinentRegistersUntilItsMapIsShownAndTheMapLeavesWhenHidden) {
    CContinent* c = BuildSound();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(CContinent::ALL_ACTIVE_COMPONENTS.Count(), 1u);
    EXPECT_TRUE(c->InactiveGO.Get()->IsActiveInHierarchy()) << "the cover shows";
    EXPECT_FALSE(c->ActiveGO.Get()->IsActiveSelf());
    EXPECT_FALSE(c->CountryBordersParent.Get()->IsActiveSelf());
    EXPECT_FALSE(c->OuterCollidersParent.Get()->IsActiveSelf());
    EXPECT_EQ(CArea::ALL_ACTIVE_COMPONENTS.Count(), 0u);
    EXPECT_EQ(CCity::ALL_ACTIVE_COMPONENTS.Count(), 0u);
    EXPECT_EQ(CRegion::ALL_ACTIVE_COMPONENTS.Count(), 0u);
    // (1, 1) is a point on land, and the mask takes in all layers, so a collider left active there
    // would be found whatever its layer.
    EXPECT_EQ(engine::Physics2D::OverlapPoint({1.0f, 1.0f}, engine::LayerMask::kEverything), nullptr)
        << "no collider of a hidden map can be hit";

    ShowMap(*c);
    EXPECT_EQ(CRegion::ALL_ACTIVE_COMPONENTS.Count(), 2u);
    EXPECT_EQ(CCountry::ALL_ACTIVE_COMPONENTS.Count(), 2u);
    EXPECT_EQ(CArea::ALL_ACTIVE_COMPONENTS.Count(), 3u);
    EXPECT_EQ(CCity::ALL_ACTIVE_COMPONENTS.Count(), 5u);
    EXPECT_EQ(CCityName::ALL_ACTIVE_COMPONENTS.Count(), 5u);

    // Switching off the one parent object is enough: its children become inactive in the hierarchy
    // and leave their registries.
    c->ActiveGO.Get()->SetActive(false);
    EXPECT_EQ(CArea::ALL_ACTIVE_COMPONENTS.Count(), 0u);
    EXPECT_EQ(CCity::ALL_ACTIVE_COMPONENTS.Count(), 0u);
}

TEST_F(ContinentSceneBuilderTest, CollidersSitOnTheLayersTheRoadBuildingAndTheCameraCastAgainst) {
    CContinent* c = BuildSound();
    ASSERT_NE(c, nullptr);
    ShowMap(*c);

    // Cities: the collider's object carries the city.
    for (const MapCity& mc : SoundMap().Cities) {
        // The mask matters as much as the point: a city in a closed area has the area's blocker
        // under it, which this query must pass over.
        engine::Collider2D* hit = engine::Physics2D::OverlapPoint({mc.Position.X, mc.Position.Y}, MapLayers::CitiesMask);
        ASSERT_NE(hit, nullptr) << "city " << mc.Id;
        ASSERT_NE(hit->GetComponent<CCity>(), nullptr);
        EXPECT_EQ(hit->GetComponent<CCity>()->UniqueID, mc.Id);
        EXPECT_EQ(hit, hit->GetComponent<CCity>()->ClickCollider.Get());
    }

    // Closed areas block the direct rule; the area's own collider is the one hit, until it is switched off.
    CArea* middle = FindArea(*c, 1);
    ASSERT_NE(middle, nullptr);
    // (6, 1) lies in area 1 but away from the cities at (5, 2) and (7, 2), so the blocker is the
    // sole candidate. Switched off, it leaves nothing: no neighbouring blocker overlaps this
    // point.
    EXPECT_EQ(engine::Physics2D::OverlapPoint({6.0f, 1.0f}, MapLayers::BlockerAsClosedStateMask), middle->BlockingCollider.Get());
    middle->BlockingCollider.Get()->SetEnabled(false);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({6.0f, 1.0f}, MapLayers::BlockerAsClosedStateMask), nullptr);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({6.0f, 1.0f}, MapLayers::CitiesMask), nullptr) << "blockers are not cities";

    // Water: the sea outside the coast and the lake, never the land.
    struct Line {
        Vector2 From, To;
        bool Blocked;
        const char* What;
    };
    // The last case starts and ends in water without crossing a coast, so lying inside the sea has
    // to count, not just cutting its edge.
    for (const Line& line : {Line{{5.0f, 2.0f}, {7.0f, 2.0f}, false, "over land"},
                             Line{{1.0f, 2.75f}, {3.0f, 2.75f}, true, "across the lake"},
                             Line{{10.0f, 2.0f}, {14.0f, 2.0f}, true, "out to sea"},
                             Line{{1.0f, 1.0f}, {11.5f, 3.9f}, false, "along the whole land"},
                             Line{{-3.0f, 2.0f}, {-2.0f, 2.0f}, true, "inside the sea"}}) {
        // Taking the closed-area bits out of the combined mask leaves the water. With them in, the
        // blockers of the areas that are still closed would stop the lines over land too.
        const bool blocked = !engine::Physics2D::Linecast(line.From, line.To, MapLayers::BlockerAsClosedStateAndWaterMask & ~MapLayers::BlockerAsClosedStateMask).empty();
        EXPECT_EQ(blocked, line.Blocked) << line.What;
    }
    EXPECT_EQ(engine::Physics2D::OverlapPoint({-3.0f, 2.0f}, MapLayers::RoadClicksMask | MapLayers::CitiesMask), nullptr);
}

TEST_F(ContinentSceneBuilderTest, ARoadTemplateIsInactiveAndItsTapColliderIsAChildOnTheRoadClicksLayer) {
    CPairedRoad* road = Builder.BuildRoadTemplate();
    ASSERT_NE(road, nullptr);
    EXPECT_FALSE(road->GetGameObject()->IsActiveSelf()) << "a template enters no system";
    EXPECT_EQ(CPairedRoad::ALL_ACTIVE_COMPONENTS.Count(), 0u);
    ASSERT_NE(road->Lane1.SquareT.Get(), nullptr);
    ASSERT_NE(road->Lane2.SquareT.Get(), nullptr);
    EXPECT_NE(road->Lane1.SquareT.Get(), road->Lane2.SquareT.Get());
    ASSERT_NE(road->SelectionSR.Get(), nullptr);
    engine::Transform* click = road->ClickColliderT.Get();
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->GetParent(), road->GetTransform());
    EXPECT_EQ(click->GetGameObject()->Layer, MapLayers::RoadClicks);
    for (engine::Transform* part : {road->Lane1.SquareT.Get(), road->Lane2.SquareT.Get(), road->SelectionT.Get(), click})
        EXPECT_EQ(part->GetLocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f})) << "layout sets world sizes directly";

    // Laid out between (0, 0) and (4, 0) the way the road behaviour stretches it.
    road->GetGameObject()->SetActive(true);
    // Centred on x 2 and scaled to 3 by 0.3, a unit-sized collider covers x 0.5 to 3.5 and y -0.15
    // to 0.15, so the point (2.5, 0.05) falls inside.
    click->SetLocalPosition({2.0f, 0.0f, 0.0f});
    click->SetLocalScale({3.0f, 0.3f, 1.0f});
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({2.5f, 0.05f}, MapLayers::RoadClicksMask);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetGameObject()->GetParent()->GetComponent<CPairedRoad>(), road) << "the camera finds the road on the hit's parent";
    EXPECT_EQ(engine::Physics2D::OverlapPoint({2.5f, 0.05f}, MapLayers::CitiesMask | MapLayers::BlockerAsClosedStateAndWaterMask), nullptr);
}

// Pushes a left-button mouse event through SDL's queue, in the device's pixels (y down).
void Mouse(Uint32 type, engine::Vector2 device) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = static_cast<int>(device.x);
        event.motion.y = static_cast<int>(device.y);
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = static_cast<int>(device.x);
        event.button.y = static_cast<int>(device.y);
    }
    // SDL copies the event into its queue, so the local one may go out of scope; it is handled
    // when the app next steps.
    SDL_PushEvent(&event);
}

TEST_F(ContinentSceneBuilderTest, ClicksDragsAndEnteringACityReachItsCommandsThroughTheCamera) {
    engine::Input::Reset();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Events left in the queue by earlier code would end up in this test's log or move its
    // pointer.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Camera* camera = MakeCamera({6.0f, 2.0f}, 5.0f, engine::Color::Black()); // 40 pixels a unit
    camera->GetGameObject()->AddComponent<engine::PhysicsRaycaster>()->EventMask = MapLayers::PointerEventsMask;
    CContinent* c = BuildSound();
    ASSERT_NE(c, nullptr);
    ShowMap(*c);
    CCity* from = c->CitiesById.TryGet(2); // at (5, 2), inside a closed area whose blocker lies under it
    CCity* to = c->CitiesById.TryGet(3);   // at (7, 2)
    std::vector<std::string> log;
    // Makes a handler that takes any arguments, so one helper fits events with different
    // signatures. The text is copied into the handler because note's parameter is gone once it
    // returns; log is held by reference and must outlive the last App.Step that can raise an
    // event.
    auto note = [&log](std::string what) { return [&log, what](auto&&...) { log.push_back(what); }; };
    from->GetComponent<CClickable>()->OnClicked.Subscribe(note("click"));
    from->GetComponent<CDraggable>()->OnDragStarted.Subscribe(note("drag-start"));
    from->GetComponent<CDraggable>()->OnDragged.Subscribe(note("drag"));
    from->GetComponent<CDraggable>()->OnDragEnded.Subscribe(note("drag-end"));
    from->GetComponent<CHoverable>()->OnMouseEnter.Subscribe(note("enter-from"));
    from->GetComponent<CHoverable>()->OnMouseExit.Subscribe(note("exit-from"));
    to->GetComponent<CHoverable>()->OnMouseEnter.Subscribe(note("enter-to"));
    // Converts from the camera's screen position, y up, to the device pixels that SDL reports, y
    // down.
    auto device = [&](CCity* city) {
        engine::Vector3 screen = camera->WorldToScreenPoint(city->GetTransform()->GetPosition());
        return engine::Vector2{screen.x, engine::Screen::DeviceY(screen.y)};
    };

    // The point midway is (6, 2), one unit or 40 pixels from both cities, far enough to be off
    // them and to count as a drag.
    const engine::Vector2 half = (device(from) + device(to)) * 0.5f;
    Mouse(SDL_MOUSEMOTION, device(from));
    // The step between the moves matters: it lets the pointer be seen over the city before it
    // leaves.
    App.Step();
    Mouse(SDL_MOUSEMOTION, half);
    App.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"enter-from", "exit-from"})) << "hovering over a city and off it";

    log.clear();
    // The pointer was left at the midpoint, so moving back logs a second enter. Press and release
    // then arrive within one step and must still make a click.
    Mouse(SDL_MOUSEMOTION, device(from));
    Mouse(SDL_MOUSEBUTTONDOWN, device(from));
    Mouse(SDL_MOUSEBUTTONUP, device(from));
    App.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"enter-from", "click"}));

    log.clear();
    Mouse(SDL_MOUSEBUTTONDOWN, device(from));
    App.Step();
    // Two moves in separate steps give the two drag entries. The release happens over the other
    // city, yet the drag's end goes to the city where it began.
    Mouse(SDL_MOUSEMOTION, half);
    App.Step();
    Mouse(SDL_MOUSEMOTION, device(to));
    App.Step();
    Mouse(SDL_MOUSEBUTTONUP, device(to));
    App.Step();
    std::vector<std::string> drags;
    // Hover entries are left out because their order among the drag events is not under test;
    // clicks are kept so that a stray one fails the comparison.
    std::copy_if(log.begin(), log.end(), std::back_inserter(drags), [](const std::string& e) { return e.starts_with("drag") || e == "click"; });
    EXPECT_EQ(drags, (std::vector<std::string>{"drag-start", "drag", "drag", "drag-end"}))
        << "the press on the city starts its drag (not the blocker under it), and a drag is no click";
    engine::Input::Reset();
}

TEST_F(ContinentSceneBuilderTest, AFolderWithABadFileStillBuildsTheOthersAndNamesTheBadFileAndEntry) {
    const std::filesystem::path folder = App.DataFolder() / "continents";
    std::filesystem::create_directories(folder);
    ContinentMap other = SoundMap();
    other.Id = 3;
    ASSERT_TRUE(ContinentMapWriter::WriteFile(SoundMap(), folder / "good.json"));
    ASSERT_TRUE(ContinentMapWriter::WriteFile(other, folder / "other.json"));
    // The temporary stream is closed at the end of the statement, so the index is on disk before
    // BuildFolder reads it.
    std::ofstream(folder / ContinentMapLoader::kIndexFile)
        << ContinentMapWriter::IndexToText({{{7, "good.json"}, {3, "other.json"}, {4, "bad.json"}}});
    std::string text = ContinentMapWriter::ToText(SoundMap());
    const std::string from = "\"keysToUnlock\": 1";
    // replace throws when given npos, so a change in the writer's spacing stops the test here with
    // a clear failure.
    ASSERT_NE(text.find(from), std::string::npos);
    // The first match is replaced, and the expected error names regions[1], so the first region
    // must need a different number of keys.
    text.replace(text.find(from), from.size(), "\"keysToUnlock\": \"one\"");
    std::ofstream(folder / "bad.json") << text;

    const ContinentSceneBuilder::FolderResult result = Builder.BuildFolder(folder);
    ASSERT_EQ(result.Continents.size(), 2u);
    // The index lists 7 before 3, but the result has 3 first: continents come back by id, not in
    // index order.
    EXPECT_EQ(result.Continents[0]->UniqueID, 3);
    EXPECT_EQ(result.Continents[1]->UniqueID, 7);
    ASSERT_EQ(result.Errors.size(), 1u);
    EXPECT_NE(result.Errors[0].find("bad.json: regions[1].keysToUnlock"), std::string::npos) << result.Errors[0];
    EXPECT_EQ(CContinent::ALL_ACTIVE_COMPONENTS.Count(), 2u);
}

} // namespace
} // namespace game::test

namespace game::test {
namespace {

// What the game does at start: every shipped continent checked against the city skins it will wear.
TEST_F(ContinentSceneBuilderTest, EveryShippedCitysSpriteVariationIsInEveryCitySkin) {
    const std::shared_ptr<SkinsConfig> skins = ConfigAssets::Load<SkinsConfig>("SkinsConfig");
    ASSERT_NE(skins, nullptr);
    const ContinentMapValidator::CityVariations variations = ContinentSceneBuilder::CityVariationsOf(*skins);
    // The table has one count per set colour, the number available in all skins; 0 would mean a
    // colour that some skin lacks.
    for (const int count : variations) EXPECT_GE(count, 1);
    const ContinentSceneBuilder::FolderResult result = Builder.BuildFolder(ContinentsDir(), nullptr, skins.get());
    // Errors are reported one by one without stopping, so one run names all the refused entries.
    for (const std::string& error : result.Errors) ADD_FAILURE() << error;
    EXPECT_EQ(result.Continents.size(), 4u);
}

TEST_F(ContinentSceneBuilderTest, ASkinWithFewerVariationsRefusesTheCitiesThatNeedMore) {
    SkinsConfig skins;
    CitySkin all;
    all.OneForAllColors = true;
    all.OneForAllSpriteSet.SpritesVariations.resize(3);
    CitySkin blueOnly;
    blueOnly.ColoredSpriteSets.push_back({SpriteSetColor::Blue, {std::vector<CitySprites>(1)}});
    skins.CitiesSkins = {{CitiesSkinId::CitySkinDefault, all}, {CitiesSkinId::CitySkinRainbow, blueOnly}};
    // The first skin offers 3 variations for any colour, the second 1 for blue and none for the
    // rest. The smaller number counts for each colour: min(3, 1) is 1 for blue, the first slot,
    // and min(3, 0) is 0 for the other four.
    EXPECT_EQ(ContinentSceneBuilder::CityVariationsOf(skins), (ContinentMapValidator::CityVariations{1, 0, 0, 0, 0}));

    const std::filesystem::path folder = App.DataFolder() / "skins";
    std::filesystem::create_directories(folder);
    // No index file is written in this folder; the error below shows that a.json is read all the
    // same.
    ASSERT_TRUE(ContinentMapWriter::WriteFile(SoundMap(), folder / "a.json"));
    const ContinentSceneBuilder::FolderResult result = Builder.BuildFolder(folder, nullptr, &skins);
    // Cities that do not fit refuse the whole continent, so nothing is built.
    EXPECT_TRUE(result.Continents.empty());
    ASSERT_FALSE(result.Errors.empty());
    // City 1 wants variation 2 of set colour 1, whose shared count from above is 0.
    EXPECT_NE(result.Errors[0].find("cities[1].spriteSetNum: variation 2 is not in every city skin (0 for set colour 1)"),
              std::string::npos) << result.Errors[0];
}

} // namespace
} // namespace game::test
