#include "engine/physics/Physics.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

using Strings = std::vector<std::string>;

// The game's camera: orthographic, at z -20, looking along +z at the map at z 0.
class PhysicsTest : public test::PhysicsFixture {
protected:
    PhysicsTest() {
        Screen::Reset();
        GameObject* go = Place("camera", {0, 0, -20});
        Cam = go->AddComponent<Camera>();
        Cam->OrthographicSize = 10.0f;
    }
    ~PhysicsTest() override { Screen::Reset(); }

    Ray RayAt(Vector3 world) const { return Cam->ScreenPointToRay(Cam->WorldToScreenPoint(world).XY()); }

    Camera* Cam = nullptr;
};

} // namespace

TEST_F(PhysicsTest, ARayFromTheCameraHitsTheColliderUnderThePointer) {
    Circle("city", {3, 4, 0}, 1.0f);
    Box("road", {-3, -2, 0}, {4, 1});
    Polygon("region", {0, -6, 0}, {{-2, -1}, {2, -1}, {0, 2}});
    struct Case {
        Vector3 Under;
        const char* Expected; // nullptr: nothing
    } cases[] = {
        {{3.5f, 4.5f, 0}, "city"},  {{-4.9f, -2.4f, 0}, "road"}, {{0, -5, 0}, "region"},
        {{3.9f, 4.9f, 0}, nullptr}, // inside the circle's bounds, outside the circle
        {{1.5f, -6.5f, 0}, "region"}, {{1.9f, -4.0f, 0}, nullptr},
    };
    for (const Case& c : cases) {
        RaycastHit hit = Physics::Raycast(RayAt(c.Under));
        if (c.Expected == nullptr) {
            EXPECT_FALSE(hit) << c.Under.x << "," << c.Under.y;
            continue;
        }
        ASSERT_TRUE(hit) << c.Expected;
        EXPECT_EQ(hit.Collider->GetGameObject()->GetName(), c.Expected);
        EXPECT_NEAR(hit.Point.x, c.Under.x, 1e-3f);
        EXPECT_NEAR(hit.Point.y, c.Under.y, 1e-3f);
        EXPECT_NEAR(hit.Point.z, 0.0f, 1e-4f);
        EXPECT_EQ(hit.Normal, Vector3(0, 0, -1));
        // The ray starts on the near plane, 0.3 in front of the camera.
        EXPECT_NEAR(hit.Distance, 20.0f - Cam->NearClipPlane, 1e-3f);
    }
}

TEST_F(PhysicsTest, StackedCollidersComeNearestToTheCameraFirstWhateverTheirEnablingOrder) {
    Circle("map", {0, 0, 0}, 5.0f);
    Box("too far", {0, 0, 500}, {100, 100});
    Box("marker", {0, 0, -5}, {1, 1});
    Box("behind camera", {0, 0, -30}, {100, 100});
    Ray ray = RayAt({0.2f, 0.2f, 0});
    EXPECT_EQ(Names(Physics::RaycastAll(ray, 100.0f)), (Strings{"marker", "map"}));
    EXPECT_EQ(Physics::Raycast(ray).Collider->GetGameObject()->GetName(), "marker");
    EXPECT_EQ(Names(Physics::RaycastAll(ray)), (Strings{"marker", "map", "too far"}));
    // The distance limits how deep the ray goes.
    EXPECT_EQ(Names(Physics::RaycastAll(ray, 16.0f)), (Strings{"marker"}));
}

TEST_F(PhysicsTest, MasksAndTriggersApplyAsIn2D) {
    Circle("map", {0, 0, 0}, 5.0f)->GetGameObject()->Layer = 3;
    Box("marker", {0, 0, -5}, {1, 1})->IsTrigger = true;
    Ray ray = RayAt({0.2f, 0.2f, 0});
    EXPECT_EQ(Names(Physics::RaycastAll(ray, 100.0f, LayerMask::Bit(3))), (Strings{"map"}));
    Physics2D::QueriesHitTriggers = false;
    EXPECT_EQ(Names(Physics::RaycastAll(ray)), (Strings{"map"}));
}

TEST_F(PhysicsTest, ATurnedCameraAndRaysAlongThePlane) {
    Box("tile", {0, 0, 0}, {2, 2});
    // A ray tilted 45 degrees crosses the plane z 0 away from where it started above it.
    Ray tilted{{-5, 0, -5}, Vector3{1, 0, 1}.Normalized()};
    RaycastHit hit = Physics::Raycast(tilted);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.Point.x, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.Distance, 5.0f * 1.41421356f, 1e-3f);
    // Parallel to the plane, or pointing away from it, sees nothing.
    EXPECT_FALSE(Physics::Raycast({{-5, 0, 0}, {1, 0, 0}}));
    EXPECT_FALSE(Physics::Raycast({{0, 0, -5}, {0, 0, -1}}));
    // From behind the map the normal faces the other way.
    RaycastHit back = Physics::Raycast({{0, 0, 5}, {0, 0, -1}});
    ASSERT_TRUE(back);
    EXPECT_EQ(back.Normal, Vector3(0, 0, 1));
    App.ClearLogs();
    EXPECT_FALSE(Physics::Raycast({{0, 0, -5}, {0, 0, 0}}));
    EXPECT_EQ(App.CountLogs(LogLevel::Error), 1u);
}
