#pragma once
// The real main scene with the shipped continents, started by itself without the game's launch, so
// the tests make a continent current and Active the way the launch does. Stored
// records can be written before Start. Optionally a headless 540 x 960 screen and a map camera.
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "game/map/CCity.h"
#include "game/map/CContinent.h"
#include "game/map/CPairedRoad.h"
#include "game/save/MData.h"
#include "game/world/MMeta.h"
#include "tests/game/app/AppStartFixture.h"
#include "tests/support/HeadlessScreen.h"

#include <string>

namespace game::test {

class MainSceneFixture : public AppStartFixture {
protected:
    void SetUp() override {
        AppStartFixture::SetUp();
        Options.Continents = true;
        Options.GameLaunch = false;
    }
    void TearDown() override {
        if (_screen) engine::test::CloseHeadlessScreen(Device);
        AppStartFixture::TearDown();
    }

    void OpenScreen(int width = 540, int height = 960) { _screen = engine::test::OpenHeadlessScreen(Device, width, height); }

    static void StoreRecord(int continentId, const std::string& json) {
        engine::PlayerPrefs::SetString(MData::ContinentKey(continentId), json);
        engine::PlayerPrefs::Save();
    }

    // Starts the main scene and steps until the managers and systems are up.
    bool Start() {
        Launch(AppLoader::MAIN_SCENE);
        if (!StepUntil([] { return AppCore::APP_INITIALIZED.Value(); }, 5.0)) return false;
        // A release build turns logging off just after start-up (once AppCore has the
        // configuration); these tests read the log lines.
        App.StepFrames(2);
        engine::Log::SetEnabled(true);
        Data = tessmark::Managers::Resolve<MData>();
        Meta = tessmark::Managers::Resolve<MMeta>();
        return Data != nullptr && Meta != nullptr;
    }

    static CContinent* ContinentById(int id) {
        for (CContinent* c : engine::FindObjectsOfType<CContinent>(true))
            if (c->UniqueID == id) return c;
        return nullptr;
    }

    // What the launch does for a continent: its record current, it Active, the others Inactive. As
    // the launch, it runs inside a frame (one step): the map registers at that frame's end and its
    // saved roads come one frame later.
    CContinent* Activate(int id) {
        CContinent* chosen = ContinentById(id);
        if (chosen == nullptr) return nullptr;
        engine::Disposable once = engine::Observable<int64_t>::EveryUpdate().First().Subscribe([this, chosen](const int64_t&) {
            Data->LoadContinentData(*chosen);
            Meta->CurrentContinent.SetValue(chosen);
            for (CContinent* c : engine::FindObjectsOfType<CContinent>(true))
                c->State.SetValue(c == chosen ? ContinentState::Active : ContinentState::Inactive);
        });
        App.Step();
        once.Dispose();
        return chosen;
    }

    // A camera over a point of the map, as the map camera will frame it.
    engine::Camera* MakeCamera(engine::Vector2 at, float orthographicSize) {
        engine::GameObject* object = engine::GameObject::Create("TestCamera");
        object->Tag = "MainCamera";
        object->GetTransform()->SetPosition({at.x, at.y, -20.0f});
        auto* camera = object->AddComponent<engine::Camera>();
        camera->OrthographicSize = orthographicSize;
        camera->BackgroundColor = engine::Color::FromBytes(30, 50, 70);
        return camera;
    }

    engine::RenderDevice Device;
    MData* Data = nullptr;
    MMeta* Meta = nullptr;

private:
    bool _screen = false;
};

} // namespace game::test
