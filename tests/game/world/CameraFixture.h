#pragma once
// The managers the map camera waits for (configuration, player state, UI manager, sound) on the
// test app, so a camera spawned after SetUp registers in its first frame. SpawnCamera builds a map
// camera object the way the main scene does, with an input catcher and a border material.
#include "engine/core/GameObject.h"
#include "engine/input/EventTrigger.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "framework/ui/Triggerable.h"
#include "game/app/SharedManagersBuilder.h"
#include "game/feedback/MSound.h"
#include "game/world/MCamera.h"
#include "tests/game/feedback/FeedbackFixture.h"
#include "tests/support/HeadlessScreen.h"

#include <memory>

namespace game::test {

class CameraFixture : public FeedbackFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::test::OpenHeadlessScreen(Device, 540, 960));
        FeedbackFixture::SetUp();
        engine::GameObject* managers = engine::GameObject::Create("SharedManagers");
        managers->SetActive(false);
        SharedManagersBuilder::Build(managers);
        managers->SetActive(true);
        for (int i = 0; i < 10 && tessmark::Managers::Resolve<MSound>() == nullptr; ++i) App.Step();
        ASSERT_NE(tessmark::Managers::Resolve<MSound>(), nullptr);
        App.ClearLogs();
    }

    // A camera at (0, 0, -20) with zoom 10; registered when this returns (unless it has no camera).
    MCamera* SpawnCamera(bool withCamera = true) {
        engine::GameObject* object = engine::GameObject::Create("MCamera");
        object->SetActive(false);
        object->GetTransform()->SetPosition({0.0f, 0.0f, MCamera::CAMERA_Z});
        MCamera::SceneValues values;
        if (withCamera) {
            Camera = object->AddComponent<engine::Camera>();
            Camera->OrthographicSize = 10.0f;
            values.MainCamera = Camera;
        }
        engine::GameObject* catcher = engine::GameObject::Create("InputCatcher");
        catcher->AddComponent<engine::EventTrigger>();
        Catcher = catcher->AddComponent<tessmark::Triggerable>();
        values.InputCatcher = Catcher;
        values.MinMaxContinentSelectZoomSize = {2.0f, 20.0f};
        values.ContinentSelectCameraBoundsRect = {-50.0f, -50.0f, 100.0f, 100.0f};
        values.BorderSdfMaterial = Border;
        CameraManager = object->AddComponent<MCamera>();
        CameraManager->SetUp(values);
        object->SetActive(true);
        App.Step();
        return CameraManager;
    }

    void TearDown() override {
        FeedbackFixture::TearDown();
        engine::test::CloseHeadlessScreen(Device);
    }

    engine::Vector3 CameraPosition() const { return Camera->GetTransform()->GetPosition(); }

    engine::RenderDevice Device;
    std::shared_ptr<engine::Material> Border = std::make_shared<engine::Material>();
    engine::Camera* Camera = nullptr;
    tessmark::Triggerable* Catcher = nullptr;
    MCamera* CameraManager = nullptr;
};

} // namespace game::test
