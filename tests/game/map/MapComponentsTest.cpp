// The map components' own behaviour: the hooks that run when their objects are created, enabled and
// disabled, the name plate's fitting, the unlock button's default scales, the dictionary of cities
// and the click radius by grade.
#include "engine/core/Transform.h"
#include "engine/input/EventTrigger.h"
#include "engine/reactive/Subject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ui/Triggerable.h"
#include "game/map/CArea.h"
#include "game/map/CAreaUnlock.h"
#include "game/map/CCity.h"
#include "game/map/CCityName.h"
#include "game/map/CClickable.h"
#include "game/map/CContinent.h"
#include "game/map/CDraggable.h"
#include "game/map/CPairedRoad.h"
#include "game/map/CitiesByIdDictionary.h"
#include "game/map/WorldTextLabel.h"
#include "tests/game/map/WorldFixture.h"

#include <functional>
#include <string>

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

using MapComponents = WorldFixture;

// The continent's two references must be in place before its creation hook runs, so the whole tree
// is put together under an inactive root and switched on in one go.
TEST_F(MapComponents, ANewContinentShowsItsCoverAndHidesItsMapBeforeAnythingOfTheMapRegisters) {
    GameObject* root = GameObject::Create("Continent");
    root->SetActive(false);
    GameObject* map = GameObject::Create("Map", root);
    GameObject* area = GameObject::Create("Area", map);
    area->AddComponent<CArea>();
    GameObject* cover = GameObject::Create("Cover", root);
    cover->SetActive(false); // the scene may leave the cover off; creation turns it on
    auto* continent = root->AddComponent<CContinent>();
    continent->ActiveGO = map;
    continent->InactiveGO = cover;
    EXPECT_EQ(continent->State.Value(), ContinentState::Active) << "the state the system then sets to Inactive";

    // Runs the creation hook with both references set. The map's own flag is still on at this
    // point, so it is the hook that has to switch it off and keep the area out of the list.
    root->SetActive(true);
    EXPECT_FALSE(map->IsActiveSelf());
    EXPECT_TRUE(cover->IsActiveInHierarchy());
    EXPECT_EQ(CArea::ALL_ACTIVE_COMPONENTS.Count(), 0u) << "the area under the hidden map was never enabled";
    EXPECT_EQ(CContinent::ALL_ACTIVE_COMPONENTS.Count(), 1u);
    // Two more frames catch an area that would come in late, through work put off to a later
    // frame.
    App.StepFrames(2);
    EXPECT_EQ(CArea::ALL_ACTIVE_COMPONENTS.Count(), 0u);

    map->SetActive(true);
    EXPECT_EQ(CArea::ALL_ACTIVE_COMPONENTS.Count(), 1u) << "once the map is shown its entities come in";
}

// The object is active from the start, so the hook runs inside AddComponent, before a caller could
// set ActiveGO or InactiveGO. It has to cope with both being null and still register the
// continent.
TEST_F(MapComponents, AContinentWithoutItsObjectsSetIsCreatedWithoutFailing) {
    auto* continent = GameObject::Create("Bare")->AddComponent<CContinent>();
    EXPECT_EQ(continent->ActiveGO.Get(), nullptr);
    EXPECT_EQ(CContinent::ALL_ACTIVE_COMPONENTS.Count(), 1u);
}

// One component type with a selection flag. Name serves as the object's name and as the test's
// suffix, so it has to be unique in the list and hold only characters gtest allows in a test name.
struct Selectable {
    const char* Name;
    // Adds the component and hands back its own flag, not a copy. The reference is good only as
    // long as the object lives.
    std::function<engine::ReactiveProperty<bool>&(GameObject*)> Add;
};

class ReEnabledSelection : public MapComponents, public ::testing::WithParamInterface<Selectable> {};

TEST_P(ReEnabledSelection, IsShownUnselected) {
    GameObject* object = GameObject::Create(GetParam().Name);
    engine::ReactiveProperty<bool>& selected = GetParam().Add(object);
    selected.SetValue(true);
    // The flag is set while the object is enabled and outlives the disable, so a reset done only
    // on disable would fail the check that follows.
    object->SetActive(false);
    EXPECT_TRUE(selected.Value()) << "disabling leaves the flag; the next enable clears it";
    object->SetActive(true);
    EXPECT_FALSE(selected.Value());
}

INSTANTIATE_TEST_SUITE_P(CityAndRoad, ReEnabledSelection,
                         ::testing::Values(Selectable{"City", [](GameObject* o) -> engine::ReactiveProperty<bool>& {
                                               // The return type is spelled out because a lambda's
                                               // deduced type drops the reference, and the test
                                               // would then not be working on the component's own
                                               // flag.
                                               return o->AddComponent<CCity>()->Selected;
                                           }},
                                           Selectable{"Road", [](GameObject* o) -> engine::ReactiveProperty<bool>& {
                                               return o->AddComponent<CPairedRoad>()->Selected;
                                           }}),
                         [](const ::testing::TestParamInfo<Selectable>& param) { return std::string(param.param.Name); });

// The same pattern as Selectable, for components that keep a running animation's subscriptions in
// a bag.
struct AnimationBag {
    const char* Name;
    std::function<engine::CompositeDisposable&(GameObject*)> Add;
};

class DisabledDuringAnAnimation : public MapComponents, public ::testing::WithParamInterface<AnimationBag> {};

TEST_P(DisabledDuringAnAnimation, EndsTheAnimationsBindings) {
    GameObject* object = GameObject::Create(GetParam().Name);
    engine::CompositeDisposable& bag = GetParam().Add(object);
    // Stands in for the frame clock and lives through the whole test, so only the bag can end a
    // subscription to it. The count goes 1 after the first value, stays 1 after the disable and
    // reaches 2 after the new binding.
    engine::Subject<float> frames;
    int steps = 0;
    bag.Add(frames.Subscribe([&](float) { ++steps; }));
    frames.OnNext(0.5f);
    object->SetActive(false);
    frames.OnNext(0.75f);
    EXPECT_EQ(steps, 1) << "no step after the disable";
    EXPECT_EQ(bag.Count(), 0u);

    object->SetActive(true);
    // The disable has to empty the bag without closing it for good: a bag that dropped new
    // bindings would leave the count at 1 here.
    bag.Add(frames.Subscribe([&](float) { ++steps; }));
    frames.OnNext(1.0f);
    EXPECT_EQ(steps, 2) << "the bag takes new bindings after the object comes back";
}

INSTANTIATE_TEST_SUITE_P(AreaAndCity, DisabledDuringAnAnimation,
                         ::testing::Values(AnimationBag{"AreaState", [](GameObject* o) -> engine::CompositeDisposable& {
                                               return o->AddComponent<CArea>()->StateDisposable;
                                           }},
                                           AnimationBag{"CityUpgrade", [](GameObject* o) -> engine::CompositeDisposable& {
                                               return o->AddComponent<CCity>()->UpgradeAnimationDisposable;
                                           }}),
                         [](const ::testing::TestParamInfo<AnimationBag>& param) { return std::string(param.param.Name); });

// MakeCity fills the pointers below. They are plain pointers that nothing resets, so a test that
// destroys City must not use them afterwards.
class CityNamePlate : public MapComponents {
protected:
    // A city with a name object holding a text and a plate; the component is added once the parts
    // are set, as the scene builder does.
    CCityName* MakeCity(const std::string& text, bool nameActive) {
        City = GameObject::Create("City");
        // Holds the name component's hooks back until SetParts has run; the SetActive(true) at the
        // end then sets them off with the parts known.
        City->SetActive(false);
        Name = GameObject::Create("Name", City);
        Name->GetTransform()->SetLocalScale({0.6f, 0.6f, 1.0f});
        Plate = GameObject::Create("Plate", Name);
        // Height and depth differ from 1 and from each other, so a fit that wrote more than the
        // width would show. The width of 1 is the mark of a plate not yet fitted.
        Plate->GetTransform()->SetLocalScale({1.0f, 0.7f, 2.0f});
        Plate->AddComponent<engine::SpriteRenderer>();
        GameObject* textObject = GameObject::Create("Text", Name);
        textObject->AddComponent<engine::SpriteRenderer>();
        Text = textObject->AddComponent<WorldTextLabel>();
        Text->SetText(text);
        // What this flag is when City is switched on decides HasName from then on; showing the
        // name object later does not change it.
        Name->SetActive(nameActive);
        auto* component = City->AddComponent<CCityName>();
        component->SetParts(Name->GetTransform(), Text, Plate->GetTransform());
        City->SetActive(true);
        return component;
    }

    GameObject* City = nullptr;
    GameObject* Name = nullptr;
    GameObject* Plate = nullptr;
    WorldTextLabel* Text = nullptr;
};

TEST_F(CityNamePlate, IsFittedToItsTextOneFrameAfterCreationKeepingItsHeightAndDepth) {
    CCityName* name = MakeCity("Roperkkeburg", true);
    EXPECT_TRUE(name->HasName);
    EXPECT_EQ(name->NameDefaultScale, (Vector3{0.6f, 0.6f, 1.0f}));
    EXPECT_FLOAT_EQ(Plate->GetTransform()->GetLocalScale().x, 1.0f) << "not before the frame has passed";
    App.Step();
    // The fitted width is the text's width plus 1, so a text 3.5 wide gives a plate 4.5 wide.
    // Asking for more than 1 here puts the result above 2, which cannot be mistaken for the
    // unfitted 1.
    ASSERT_GT(Text->Width(), 1.0f);
    EXPECT_FLOAT_EQ(Plate->GetTransform()->GetLocalScale().x, Text->Width() + 1.0f);
    EXPECT_FLOAT_EQ(Plate->GetTransform()->GetLocalScale().y, 0.7f);
    EXPECT_FLOAT_EQ(Plate->GetTransform()->GetLocalScale().z, 2.0f);

    // A new text is fitted on the next enable.
    Text->SetText("Ab");
    // The fit is queued by an enable, so City is switched off and on again, and a frame has to
    // pass before the plate has its new width.
    City->SetActive(false);
    City->SetActive(true);
    App.Step();
    EXPECT_FLOAT_EQ(Plate->GetTransform()->GetLocalScale().x, Text->Width() + 1.0f);
}

TEST_F(CityNamePlate, ANameObjectInactiveAtCreationMakesTheCityNamelessAndItsPlateIsNeverFitted) {
    CCityName* name = MakeCity("Dagroton", false);
    EXPECT_FALSE(name->HasName);
    App.Step();
    Name->SetActive(true); // shown later: still nameless
    // With the name object now shown, a second enable would fit the plate if HasName were read
    // again each time. The two frames are one more than a fit needs.
    City->SetActive(false);
    City->SetActive(true);
    App.StepFrames(2);
    EXPECT_FALSE(name->HasName);
    EXPECT_FLOAT_EQ(Plate->GetTransform()->GetLocalScale().x, 1.0f);
}

TEST_F(CityNamePlate, APlateDestroyedBeforeTheFrameEndsIsNotTouched) {
    // No step may come between creation and Destroy: the fit has to be still waiting when its city
    // goes, or the test would exercise nothing.
    MakeCity("Etisond", true);
    engine::Object::Destroy(City);
    App.StepFrames(2); // the pending fit must not reach the dead plate (sanitizer builds would catch it)
    SUCCEED();
}

TEST_F(MapComponents, AnUnlockButtonKeepsTheScalesItsIconsHadWhenItWasCreated) {
    GameObject* object = GameObject::Create("Unlock");
    // Inactive until the icons are assigned, because the scales are taken when the object is first
    // switched on.
    object->SetActive(false);
    GameObject* lock = GameObject::Create("Locked", object);
    lock->GetTransform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    GameObject* money = GameObject::Create("Money", object);
    money->GetTransform()->SetLocalScale({1.2f, 0.8f, 1.0f});
    money->SetActive(false); // an icon that is hidden still has its scale taken
    auto* unlock = object->AddComponent<CAreaUnlock>();
    unlock->LockedGO = lock;
    unlock->UnlockForMoneyGO = money; // no free button, as on a region's key button
    object->SetActive(true);
    // Changes the live scale after the default was taken. The default has to stay at 0.5, or an
    // animation that starts from zero would have no size to return to.
    lock->GetTransform()->SetLocalScale({0.0f, 0.0f, 1.0f}); // an animation running later
    EXPECT_EQ(unlock->LockedDefaultScale, (Vector3{0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(unlock->UnlockForMoneyDefaultScale, (Vector3{1.2f, 0.8f, 1.0f}));
    // With no free icon assigned, the default is left as an empty vector, not a scale of one.
    EXPECT_EQ(unlock->UnlockForFreeDefaultScale, (Vector3{}));
}

TEST_F(MapComponents, ClickAndDragAddTheirEntriesOnceThroughTheObjectsOneTriggerable) {
    GameObject* object = GameObject::Create("City");
    auto* trigger = object->AddComponent<engine::EventTrigger>();
    auto* clickable = object->AddComponent<CClickable>();
    auto* draggable = object->AddComponent<CDraggable>();
    EXPECT_EQ(object->GetComponents<engine::EventTrigger>().size(), 1u);
    ASSERT_EQ(object->GetComponents<tessmark::Triggerable>().size(), 1u) << "both share one Triggerable";
    EXPECT_EQ(trigger->EntryCount(engine::PointerEventKind::PointerClick), 1u);
    EXPECT_EQ(trigger->EntryCount(engine::PointerEventKind::BeginDrag), 1u);
    EXPECT_EQ(trigger->EntryCount(engine::PointerEventKind::Drag), 1u);
    EXPECT_EQ(trigger->EntryCount(engine::PointerEventKind::EndDrag), 1u);
    // Entries belong to creation, not to enabling. If each enable added one, a click after this
    // pair would fire its command twice.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(trigger->EntryCount(engine::PointerEventKind::PointerClick), 1u) << "an enable adds nothing";

    engine::PointerEventData data;
    data.Position = {12.0f, 34.0f};
    engine::Vector2 seen;
    int dragsEnded = 0;
    clickable->OnClicked.Subscribe([&](engine::PointerEventData* e) { seen = e->Position; });
    draggable->OnDragEnded.Subscribe([&](engine::PointerEventData*) { ++dragsEnded; });
    // The trigger is called directly, so no camera, collider or hit test takes part; only the path
    // from entry to command is checked.
    trigger->OnPointerClick(data);
    trigger->OnEndDrag(data);
    EXPECT_EQ(seen, (engine::Vector2{12.0f, 34.0f})) << "the command carries the pointer event";
    EXPECT_EQ(dragsEnded, 1);

    // The map rules edit these entries at run time through the same Triggerable.
    object->GetComponent<tessmark::Triggerable>()->RemoveTrigger(engine::PointerEventKind::PointerClick);
    // Cleared first, since the position from the earlier click would otherwise still be there and
    // look like a second one.
    seen = {};
    trigger->OnPointerClick(data);
    EXPECT_EQ(seen, (engine::Vector2{})) << "a removed entry no longer fires";
}

TEST_F(MapComponents, CitiesByIdFindsEachCityOnceAndADestroyedCityReadsAsMissing) {
    auto* first = GameObject::Create("A")->AddComponent<CCity>();
    auto* second = GameObject::Create("B")->AddComponent<CCity>();
    CitiesByIdDictionary cities;
    EXPECT_TRUE(cities.Add(4, first));
    EXPECT_FALSE(cities.Add(4, second)) << "a taken id keeps its first city";
    EXPECT_TRUE(cities.Add(5, second));
    EXPECT_EQ(cities.TryGet(4), first);
    EXPECT_EQ(cities.TryGet(6), nullptr);
    // The dictionary is not told of this: no call removes id 5. TryGet and Contains have to notice
    // by themselves that the stored city is gone, once the step has let the destroy take effect.
    engine::Object::Destroy(second->GetGameObject());
    App.Step();
    EXPECT_EQ(cities.TryGet(5), nullptr);
    EXPECT_FALSE(cities.Contains(5));
}

// The grade is held to the range 0 to 5 before a field is picked: -3 counts as 0 and gives 0.40,
// 99 counts as 5 and gives 0.65.
TEST_F(MapComponents, ClickRadiusUsesTheNearestGradeFieldOutsideZeroToFive) {
    auto* city = GameObject::Create("City")->AddComponent<CCity>();
    // Each grade has its own value, so a grade wired to the wrong field cannot pass by chance.
    city->ClickColliderRadiusGrade0 = 0.40f;
    city->ClickColliderRadiusGrade1 = 0.45f;
    city->ClickColliderRadiusGrade2 = 0.50f;
    city->ClickColliderRadiusGrade3 = 0.55f;
    city->ClickColliderRadiusGrade4 = 0.60f;
    city->ClickColliderRadiusGrade5 = 0.65f;
    const std::pair<int, float> cases[] = {{-3, 0.40f}, {0, 0.40f}, {1, 0.45f}, {2, 0.50f}, {3, 0.55f},
                                           {4, 0.60f},  {5, 0.65f}, {6, 0.65f}, {99, 0.65f}};
    for (const auto& [grade, radius] : cases) EXPECT_FLOAT_EQ(city->ClickColliderRadiusForGrade(grade), radius) << grade;
}

} // namespace
} // namespace game::test
