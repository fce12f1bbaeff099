/*
 * Drives the map camera in a spawned scene and checks how it answers taps, drags, pinches,
 * scripted moves, popups and zoom changes. The fixture helpers feed pointer events to the input
 * catcher, put roads and continents into the world and turn world points into screen points. The
 * tests then step the application and read the camera's position, zoom, limits and border
 * material. SpawnCamera comes first in each test, because the helpers work on the catcher and
 * camera that it sets up.
 */
#include "game/world/MCamera.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "game/map/CContinent.h"
#include "game/map/CPairedRoad.h"
#include "game/map/MapLayers.h"
#include "game/world/IFocusablePopup.h"
#include "tests/game/world/CameraFixture.h"
#include "tests/game/world/SdlPointer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game::test {
namespace {

using engine::Vector2;
using engine::Vector3;

class MapCamera : public CameraFixture {
protected:
    // Looks the trigger up on each call, so the catcher must already exist when a helper uses it.
    engine::EventTrigger* Trigger() { return Catcher->GetGameObject()->GetComponent<engine::EventTrigger>(); }

    // A press, drags by the given deltas and a release on the input catcher at screen point at.
    void DragOnCatcher(Vector2 at, std::initializer_list<Vector2> deltas) {
        // One event object serves the whole gesture, so the release carries the last drag's
        // position and delta. A press at (270, 480) with the single delta (0, 96) is released at
        // (270, 576); an empty list makes a plain tap.
        engine::PointerEventData data;
        data.Position = at;
        Trigger()->OnPointerDown(data);
        for (Vector2 d : deltas) {
            data.Delta = d;
            data.Position = data.Position + d;
            Trigger()->OnDrag(data);
        }
        Trigger()->OnPointerUp(data);
    }

    // Returns -1 when there is no ambience source. That lies outside the 0 to 1 the tests expect,
    // so a missing source fails the comparison instead of crashing.
    float AmbienceVolume() {
        engine::GameObject* source = engine::FindGameObject("AmbienceSource");
        return source != nullptr ? source->GetComponent<engine::AudioSource>()->GetVolume() : -1.0f;
    }

    // A road whose tap collider (a child, as the builder lays it out) lies at the world point.
    CPairedRoad* RoadAt(Vector2 at) {
        engine::GameObject* road = engine::GameObject::Create("Road");
        auto* component = road->AddComponent<CPairedRoad>();
        engine::GameObject* click = engine::GameObject::Create("Click", road);
        // The collider sits on the child in the road click layer, so a hit has to be traced up to
        // the road component on the parent.
        click->Layer = MapLayers::RoadClicks;
        click->GetTransform()->SetPosition({at.x, at.y, 0.0f});
        click->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
        return component;
    }

    // The result holds only for the camera's present position and zoom; ask again after either
    // changes.
    Vector2 ScreenOf(Vector2 world) {
        const Vector3 s = Camera->WorldToScreenPoint({world.x, world.y, 0.0f});
        return {s.x, s.y};
    }

    // The zoom limits of 3 to 12 differ from the selection's 2 to 20, so a test can tell which
    // pair is installed.
    static CContinent* ContinentObject(Vector2 selectionCentre, float selectionZoom) {
        engine::GameObject* object = engine::GameObject::Create("Continent");
        // The object stays inactive until its fields and the selection centre are set, so it is
        // activated only when complete.
        object->SetActive(false);
        auto* continent = object->AddComponent<CContinent>();
        continent->MinMaxZoomSize = {3.0f, 12.0f};
        continent->DefaultZoom = 5.0f;
        continent->CameraBoundsRect = {-20.0f, -30.0f, 40.0f, 60.0f};
        engine::GameObject* centre = engine::GameObject::Create("SelectionCentre", object);
        centre->GetTransform()->SetPosition({selectionCentre.x, selectionCentre.y, 0.0f});
        continent->SelectionCentrePosition = centre->GetTransform();
        continent->SelectionZoom = selectionZoom;
        object->SetActive(true);
        return continent;
    }
};

TEST_F(MapCamera, WithoutACameraItLogsThePlainErrorAndNeverRegisters) {
    // Passing false leaves the main camera out. The manager must then report the error and stay
    // unresolvable.
    SpawnCamera(false);
    EXPECT_EQ(MCamera::Resolve(), nullptr);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "[CameraManager]: Main camera is not assigned"));
}

// What counts is the length of the summed deltas, not the length of the path, and 30 itself is
// already too far. In the diagonal case (18, 18) and (4, 4) add up to (22, 22), about 31.1 long,
// though neither axis reaches 30.
TEST_F(MapCamera, AReleaseCastsForARoadOnlyBelowThirtyPixelsOfSummedTravel) {
    ASSERT_NE(SpawnCamera(), nullptr);
    ASSERT_EQ(MCamera::Resolve(), CameraManager);
    CPairedRoad* road = RoadAt({1.0f, 1.0f});
    App.Step();
    int clicks = 0;
    road->OnClicked.Subscribe([&clicks] { ++clicks; });
    // The pan moves the view, so each release is aimed where the road then is on screen.
    struct Case {
        std::initializer_list<Vector2> Deltas;
        bool Casts;
        const char* What;
    };
    const Case cases[] = {
        {{}, true, "a plain tap"},
        {{{29.0f, 0.0f}}, true, "29 px"},
        {{{30.0f, 0.0f}}, false, "exactly 30 px"},
        {{{20.0f, 0.0f}, {-20.0f, 0.0f}}, true, "there and back sums to nothing"},
        {{{18.0f, 18.0f}, {4.0f, 4.0f}}, false, "31 px diagonally"},
    };
    for (const Case& c : cases) {
        clicks = 0;
        // The drags of the case before have moved the camera. It must be back at the origin before
        // ScreenOf is asked where the road appears.
        CameraManager->GetTransform()->SetPosition({0.0f, 0.0f, MCamera::CAMERA_Z});
        engine::PointerEventData data;
        data.Position = ScreenOf({1.0f, 1.0f});
        Trigger()->OnPointerDown(data);
        for (Vector2 d : c.Deltas) {
            // Only the delta changes here; the position stays on the road as seen from the origin.
            data.Delta = d;
            Trigger()->OnDrag(data);
        }
        // Undoes the pan before the release, so that the unchanged screen point lies over the road
        // again. A missing click can then come only from the travel rule.
        CameraManager->GetTransform()->SetPosition({0.0f, 0.0f, MCamera::CAMERA_Z});
        Trigger()->OnPointerUp(data);
        EXPECT_EQ(clicks, c.Casts ? 1 : 0) << c.What;
    }
}

// One collider has no parent at all, the other has a parent without a road component. In both
// cases the search for a road comes up empty, which must not log an error.
TEST_F(MapCamera, ARoadClickColliderWithoutARoadAboveItIsIgnored) {
    ASSERT_NE(SpawnCamera(), nullptr);
    engine::GameObject* loose = engine::GameObject::Create("LooseClick");
    loose->Layer = MapLayers::RoadClicks;
    loose->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    engine::GameObject* parent = engine::GameObject::Create("NotARoad");
    engine::GameObject* child = engine::GameObject::Create("Click", parent);
    child->Layer = MapLayers::RoadClicks;
    child->GetTransform()->SetPosition({3.0f, 0.0f, 0.0f});
    child->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    App.Step();
    // With no deltas these are plain taps, so the travel rule lets both of them cast.
    DragOnCatcher(ScreenOf({0.0f, 0.0f}), {});
    DragOnCatcher(ScreenOf({3.0f, 0.0f}), {});
    App.Step();
    EXPECT_EQ(App.CountLogs(engine::LogLevel::Error), 0u);
}

TEST_F(MapCamera, APanMovesHalfTheFingersTravelAndStaysInBoundsTopAndRightFirst) {
    ASSERT_NE(SpawnCamera(), nullptr);
    // Zoom 10 on a 540 x 960 screen: the view is 11.25 wide, 20 high; 96 px up is a tenth of the height.
    DragOnCatcher(ScreenOf({0.0f, 0.0f}), {{0.0f, 96.0f}});
    // A tenth of the 20 unit height is 2 units, and the pan moves half of that, in the direction
    // of the delta.
    EXPECT_NEAR(CameraPosition().y, 1.0f, 1e-4f);
    EXPECT_NEAR(CameraPosition().x, 0.0f, 1e-4f);

    // Far past the bounds' corner: the view's top and right edges rest on them.
    DragOnCatcher(ScreenOf({0.0f, 0.0f}), {{54000.0f, 96000.0f}});
    // Half the view is 10 x 540 / 960 = 5.625 wide and 10 high, so the centre stops at x = 44.375
    // and y = 40.
    EXPECT_NEAR(CameraPosition().x, 50.0f - 10.0f * 540.0f / 960.0f, 1e-3f);
    EXPECT_NEAR(CameraPosition().y, 40.0f, 1e-3f);

    // A view larger than the bounds keeps its right and top edges on theirs.
    CameraManager->CurrentZoom().SetValue(100.0f);
    // At zoom 100 the half extents are 56.25 and 100. Holding the right and top edges at 50 puts
    // the centre at x = -6.25 and y = -50, while z passes through unchanged.
    const Vector3 clamped = CameraManager->ClampPositionInBounds({0.0f, 0.0f, -20.0f});
    EXPECT_NEAR(clamped.x, 50.0f - 100.0f * 540.0f / 960.0f, 1e-3f);
    EXPECT_NEAR(clamped.y, 50.0f - 100.0f, 1e-3f);
    EXPECT_EQ(clamped.z, -20.0f);
}

TEST_F(MapCamera, APinchWhoseFingersSpreadFrom200To220PixelsZoomsInByATenth) {
    ASSERT_NE(SpawnCamera(), nullptr);
    InitSdlEvents();
    const Vector2 centre{270.0f, 480.0f};
    // The pinch enters as SDL finger events, unlike the drags elsewhere, which call the event
    // trigger directly. The fingers start 100 px either side of the centre, 200 px apart.
    PushFinger(SDL_FINGERDOWN, 1, centre - Vector2{100.0f, 0.0f});
    PushFinger(SDL_FINGERDOWN, 2, centre + Vector2{100.0f, 0.0f});
    App.Step();
    EXPECT_FLOAT_EQ(CameraManager->CurrentZoom().Value(), 10.0f) << "the first frame only records the distance";
    PushFinger(SDL_FINGERMOTION, 1, centre - Vector2{110.0f, 0.0f});
    PushFinger(SDL_FINGERMOTION, 2, centre + Vector2{110.0f, 0.0f});
    App.Step();
    EXPECT_NEAR(CameraManager->CurrentZoom().Value(), 9.9f, 1e-4f);
    // The camera's orthographic size has to follow the zoom value within the same step.
    EXPECT_NEAR(Camera->OrthographicSize, 9.9f, 1e-4f);
    PushFinger(SDL_FINGERUP, 1, centre);
    PushFinger(SDL_FINGERUP, 2, centre);
    App.Step();
    // Clears the static input state so that no finger carries over into the next test.
    engine::Input::Reset();
}

TEST_F(MapCamera, PanAndPinchDoNothingWhileAMotionRunsOrInTheSelection) {
    ASSERT_NE(SpawnCamera(), nullptr);
    CameraManager->MoveSmoothlyTo({5.0f, 5.0f}, 1.0f, false);
    App.Step();
    // Taken one frame into the move. No further frame runs before the comparison, so a difference
    // could come only from the drag.
    const Vector3 during = CameraPosition();
    DragOnCatcher(ScreenOf({0.0f, 0.0f}), {{0.0f, 200.0f}});
    CameraManager->HandleZoomGesture(2.0f);
    EXPECT_EQ(CameraPosition(), during);
    EXPECT_FLOAT_EQ(CameraManager->CurrentZoom().Value(), 10.0f);
    CameraManager->MoveSmoothlyTo({-5.0f, -5.0f}, 0.5f, false); // dropped: a motion runs
    // This outlasts the first move, which takes one second. Had the second request replaced it,
    // the camera would have headed for x = -5.
    App.StepFor(1.2);
    EXPECT_NEAR(CameraPosition().x, 5.0f, 1e-4f);
    EXPECT_FALSE(CameraManager->CameraIsControlled);

    // No move is running now, so being in the selection must by itself block the same gestures.
    // The camera stays at y = 5, where the move left it.
    CameraManager->SetMaterialsToSelection(true);
    DragOnCatcher(ScreenOf({0.0f, 0.0f}), {{0.0f, 200.0f}});
    CameraManager->HandleZoomGesture(2.0f);
    EXPECT_NEAR(CameraPosition().y, 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(CameraManager->CurrentZoom().Value(), 10.0f);
}

TEST_F(MapCamera, EverySmoothMoveEndsAtTheCamerasDepthAndALaunchTakesTheContinentsLimitsAtItsEnd) {
    ASSERT_NE(SpawnCamera(), nullptr);
    // The start depth is set by hand so that the check of the end position covers z as well.
    CameraManager->GetTransform()->SetPosition({0.0f, 0.0f, -3.0f});
    CContinent* continent = ContinentObject({7.0f, 8.0f}, 15.0f);
    CameraManager->SetCameraParamsAndZoomToContinent(*continent, {4.0f, -2.0f});
    // The launch move is still running after 3 seconds and has ended by 3.6, so the limits are
    // read once on each side of its end.
    App.StepFor(3.0);
    EXPECT_TRUE(CameraManager->CameraIsControlled);
    EXPECT_EQ(CameraManager->MinMaxZoomSize(), (Vector2{2.0f, 20.0f})) << "the selection limits hold until the move ends";
    App.StepFor(0.6);
    EXPECT_FALSE(CameraManager->CameraIsControlled);
    EXPECT_EQ(CameraPosition(), (Vector3{4.0f, -2.0f, MCamera::CAMERA_Z}));
    // A launch ends at the continent's DefaultZoom of 5; its SelectionZoom of 15 is used by the
    // snap below.
    EXPECT_FLOAT_EQ(CameraManager->CurrentZoom().Value(), 5.0f);
    EXPECT_EQ(CameraManager->MinMaxZoomSize(), (Vector2{3.0f, 12.0f}));
    EXPECT_EQ(CameraManager->CameraBoundsRect().x, -20.0f);

    // Entering the selection: the snap starts first, the fade runs its full second beside it.
    CameraManager->SnapCameraToContinent(*continent);
    CameraManager->SetMaterialsToSelection(true);
    App.StepFor(0.5);
    // Half way through, the factor need only lie well between its ends, which leaves the exact
    // curve of the fade open.
    const float halfway = Border->GetFloat(MCamera::FADE_OUT_FACTOR);
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, 0.9f);
    App.StepFor(0.6);
    EXPECT_FLOAT_EQ(Border->GetFloat(MCamera::FADE_OUT_FACTOR), 1.0f);
    EXPECT_EQ(CameraPosition(), (Vector3{7.0f, 8.0f, MCamera::CAMERA_Z}));
    // The snap reaches 15 although the launch had installed a maximum of 12.
    EXPECT_FLOAT_EQ(CameraManager->CurrentZoom().Value(), 15.0f);
    EXPECT_TRUE(CameraManager->IsInSelection());

    // A snap cancelled by a launch never installs its limits; the launch fades back to play.
    CameraManager->SetCameraParamsAndZoomToContinent(*continent, {0.0f, 0.0f});
    App.StepFor(3.6);
    EXPECT_FLOAT_EQ(Border->GetFloat(MCamera::FADE_OUT_FACTOR), 0.0f);
    EXPECT_FALSE(CameraManager->IsInSelection());
}

TEST_F(MapCamera, TheZoomDrivesTheBorderScaleAndTheAmbienceVolume) {
    ASSERT_NE(SpawnCamera(), nullptr);
    struct Case {
        float Zoom;
        float SdfScale;
        float Volume; // limits 2..20
    };
    // The border scale follows the zoom but is held between 0 and 14. The volume falls evenly from
    // 1 at zoom 2 to 0 at zoom 20, so zoom 11 gives (20 - 11) / (20 - 2) = 0.5; outside the limits
    // it stays at 1 or 0.
    const Case cases[] = {{2.0f, 2.0f, 1.0f}, {11.0f, 11.0f, 0.5f}, {20.0f, 14.0f, 0.0f}, {30.0f, 14.0f, 0.0f}, {-1.0f, 0.0f, 1.0f}};
    for (const Case& c : cases) {
        // No frame runs between this and the checks, so both values must be updated while the zoom
        // is being set.
        CameraManager->CurrentZoom().SetValue(c.Zoom);
        EXPECT_FLOAT_EQ(Border->GetFloat(MCamera::SDF_SCALE), c.SdfScale) << c.Zoom;
        EXPECT_NEAR(AmbienceVolume(), c.Volume, 1e-5f) << c.Zoom;
    }
}

TEST_F(MapCamera, WithEqualZoomLimitsTheAmbienceStaysFull) {
    ASSERT_NE(SpawnCamera(), nullptr);
    CContinent* continent = ContinentObject({0.0f, 0.0f}, 10.0f);
    // Equal limits leave a range of zero, by which no fraction can be divided. The volume must
    // then be 1 below, at and above the limit.
    continent->MinMaxZoomSize = {6.0f, 6.0f};
    CameraManager->SetCameraParamsAndZoomToContinent(*continent, {0.0f, 0.0f});
    // The continent's limits are taken over only when the launch move ends, so it has to finish
    // before the zooms are tried.
    App.StepFor(3.7);
    for (float zoom : {3.0f, 6.0f, 9.0f}) {
        CameraManager->CurrentZoom().SetValue(zoom);
        EXPECT_FLOAT_EQ(AmbienceVolume(), 1.0f) << zoom;
    }
}

// Supplies the three rectangles the camera asks a popup for, on a 1080 by 1920 reference area. The
// pivot and the limit zone are children of the area, and the size rectangle is a child of the
// pivot. The class never destroys the objects it creates.
class TestPopup : public IFocusablePopup {
public:
    explicit TestPopup(Vector2 size, Vector2 marginMin, Vector2 marginMax) {
        engine::GameObject* area = engine::GameObject::Create("ReferenceArea");
        _area = area->AddComponent<engine::RectTransform>();
        // With both anchors at one point, the size delta is the area's full size.
        _area->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        _area->SetSizeDelta({1080.0f, 1920.0f});
        _pivot = engine::GameObject::Create("Pivot", area)->AddComponent<engine::RectTransform>();
        _size = engine::GameObject::Create("Size", _pivot->GetGameObject())->AddComponent<engine::RectTransform>();
        _size->SetSizeDelta(size);
        _limit = engine::GameObject::Create("Limit", area)->AddComponent<engine::RectTransform>();
        // Stretched over the whole area, so the offsets act as margins: a positive minimum and a
        // negative maximum draw the zone inwards. Margins of 48 leave 984 by 1824.
        _limit->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        _limit->SetOffsetMin(marginMin);
        _limit->SetOffsetMax(marginMax);
    }
    engine::RectTransform* PivotParent() const override { return _pivot; }
    engine::RectTransform* SizeRect() const override { return _size; }
    engine::RectTransform* LimitZone() const override { return _limit; }

private:
    engine::RectTransform* _area;
    engine::RectTransform* _pivot;
    engine::RectTransform* _size;
    engine::RectTransform* _limit;
};

TEST_F(MapCamera, APopupPastTheRightMarginMovesTheCameraInXOnlyAndIsDroppedDuringAMotion) {
    ASSERT_NE(SpawnCamera(), nullptr);
    // Zoom 10: the view is 11.25 by 20 world units on a 1080 x 1920 reference, so 96 units per world unit.
    TestPopup popup({192.0f, 192.0f}, {48.0f, 48.0f}, {-48.0f, -48.0f}); // 2 x 2 world, margins 0.5
    // Centred at x = 5.5 and 2 wide, the popup ends at 6.5, beyond the view's edge at 5.625. In
    // height it needs only 1 + 0.5 of the 10 units above the centre, so y has no reason to change.
    CameraManager->MoveSmoothlyToInGamePopup(popup, {5.5f, 0.0f, 0.0f});
    App.StepFor(0.6);
    // The popup's right side (6.5) must lie 0.5 inside the view's right edge: x = 6.5 + 0.5 - 5.625.
    EXPECT_NEAR(CameraPosition().x, 1.375f, 1e-3f);
    EXPECT_NEAR(CameraPosition().y, 0.0f, 1e-4f);

    CameraManager->MoveAndZoomSmoothlyTo({0.0f, 0.0f}, 10.0f, 3.5f, false);
    App.Step();
    CameraManager->MoveSmoothlyToInGamePopup(popup, {-30.0f, 0.0f, 0.0f});
    App.StepFor(3.6);
    EXPECT_NEAR(CameraPosition().x, 0.0f, 1e-4f) << "the popup's move was dropped while the launch move ran";
}

TEST_F(MapCamera, TheCullingRectangleIsTheViewWidenedByItsExtensions) {
    ASSERT_NE(SpawnCamera(), nullptr);
    CameraManager->GetTransform()->SetPosition({2.0f, 3.0f, MCamera::CAMERA_Z});
    App.Step();
    // The half width of 5.625 grows by the factor 1.3 to 7.3125 and the half height from 10 to 11.
    // Round the centre (2, 3) that spans x from -5.3125 to 9.3125 and y from -8 to 14.
    const float w = 10.0f * 540.0f / 960.0f * 1.3f;
    EXPECT_NEAR(CameraManager->CamMinCullingBound.x, 2.0f - w, 1e-4f);
    EXPECT_NEAR(CameraManager->CamMaxCullingBound.x, 2.0f + w, 1e-4f);
    EXPECT_NEAR(CameraManager->CamMinCullingBound.y, 3.0f - 11.0f, 1e-4f);
    EXPECT_NEAR(CameraManager->CamMaxCullingBound.y, 3.0f + 11.0f, 1e-4f);
}

} // namespace
} // namespace game::test
