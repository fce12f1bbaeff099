/*
 * Checks that labels with ConstantLookAtCamera take on the direction of the registered camera, and
 * that an MCamera without a camera does not register. The Billboard fixture turns its camera from
 * a field, so a test writes the angles, steps the app and compares the label's rotation with the
 * expected one. A label may exist before the camera does; it then waits until one registers or the
 * real time for waiting runs out.
 */
#include "game/world/ConstantLookAtCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/world/MCamera.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::test::TestApp;

// Turns its object in Update, as the map camera's own motion does.
class Turner : public engine::Component {
public:
    Vector3 Degrees;
    void Update() override { GetTransform()->SetEulerAngles(Degrees); }
};

class Billboard : public ::testing::Test {
protected:
    void SpawnCamera() {
        engine::GameObject* object = engine::GameObject::Create("MCamera");
        // Kept inactive while it is put together, so that MCamera already has its camera from
        // SetUp when the object goes active.
        object->SetActive(false);
        camera = object->AddComponent<engine::Camera>();
        turner = object->AddComponent<Turner>();
        object->AddComponent<MCamera>()->SetUp(camera);
        object->SetActive(true);
    }
    engine::Transform* SpawnLabel(bool active = true) {
        engine::GameObject* object = engine::GameObject::Create("Label");
        object->SetActive(active);
        object->AddComponent<ConstantLookAtCamera>();
        return object->GetTransform();
    }
    static float AngleTo(const engine::Transform* label, Vector3 cameraDegrees) {
        // The expected rotation is built from the camera's forward direction alone, so a roll in
        // cameraDegrees would not count; the tests leave z at 0.
        return Quaternion::Angle(label->GetRotation(), Quaternion::LookRotation(Quaternion::Euler(cameraDegrees) * Vector3::Forward()));
    }

    TestApp app;
    engine::Camera* camera = nullptr;
    Turner* turner = nullptr;
};

TEST_F(Billboard, EveryLabelTakesTheCamerasDirectionInTheSameFrameTheCameraTurns) {
    engine::Transform* first = SpawnLabel();
    engine::Transform* second = SpawnLabel();
    SpawnCamera(); // the labels' wait ends once the camera manager registers
    app.Step();
    turner->Degrees = {20, 35, 0};
    app.Step();
    EXPECT_LT(AngleTo(first, turner->Degrees), 0.01f);
    EXPECT_LT(AngleTo(second, turner->Degrees), 0.01f);
    turner->Degrees = {-10, 80, 0};
    app.Step();
    EXPECT_LT(AngleTo(first, turner->Degrees), 0.01f);
}

TEST_F(Billboard, ALabelDisabledDuringItsWaitOrWhoseWaitEndedEmptyStaysUntilEnabledAgain) {
    engine::Transform* disabled = SpawnLabel();
    engine::Transform* orphan = SpawnLabel();
    app.Step();
    disabled->GetGameObject()->SetActive(false);
    app.AdvanceRealTime(31.0); // the camera wait runs out
    app.Step();
    SpawnCamera();
    // Enabling starts a new wait, and by now there is a camera to find. The orphan was enabled all
    // along and gets no such restart, so it keeps its identity rotation.
    disabled->GetGameObject()->SetActive(true);
    turner->Degrees = {0, 90, 0};
    app.StepFrames(2);
    EXPECT_LT(AngleTo(disabled, turner->Degrees), 0.01f);
    EXPECT_EQ(orphan->GetRotation(), Quaternion::Identity());
    orphan->GetGameObject()->SetActive(false);
    orphan->GetGameObject()->SetActive(true);
    app.Step();
    EXPECT_LT(AngleTo(orphan, turner->Degrees), 0.01f);

    // Disabled after it began to follow: it stops.
    orphan->GetGameObject()->SetActive(false);
    turner->Degrees = {0, 10, 0};
    app.Step();
    // The label still faces the 90 degrees of the earlier step while the camera has turned to 10,
    // a gap of about 80.
    EXPECT_GT(AngleTo(orphan, turner->Degrees), 1.0f);
}

TEST(MCamera, WithoutACameraItNeverRegisters) {
    TestApp app;
    engine::GameObject::Create("MCamera")->AddComponent<MCamera>();
    app.Step();
    EXPECT_EQ(MCamera::Resolve(), nullptr);
    EXPECT_TRUE(app.HasLog(engine::LogLevel::Error, "MainCamera is not stated"));
}

} // namespace
} // namespace game
