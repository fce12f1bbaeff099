#pragma once
// The economy in a small scene: configuration (with a CoreConfig the test may change between calls,
// as the formulas read it at each call), player state, game mode, missions, reward effects,
// analytics and MMeta, and a continent of three areas (opened first, second and fifth) with two
// cities each, laid out on a line so distances are easy to read.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "framework/core/Managers.h"
#include "game/config/MConfig.h"
#include "game/core/MGameMode.h"
#include "game/map/CArea.h"
#include "game/map/CCity.h"
#include "game/map/CContinent.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/progression/MMissions.h"
#include "game/save/MData.h"
#include "game/services/MAnalytics.h"
#include "game/world/MMeta.h"
#include "tests/game/app/StartupFixture.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace game::test {

class EconomyFixture : public ::testing::Test {
protected:
    static constexpr const char* kScene = "EconomyScene";

    void SetUp() override {
        Assets = MConfig::LoadAssetRefs();
        Core = std::make_shared<CoreConfig>(*Assets.Core);
        Assets.Core = Core;
    }

    void TearDown() override {
        engine::SceneManager::UnloadScene(kScene);
        App.Step();
    }

    void Start() {
        engine::SceneManager::RegisterScene(kScene, [this](engine::Scene& scene) {
            engine::GameObject* managers = engine::GameObject::Create("Managers", &scene);
            managers->SetActive(false);
            engine::GameObject::Create("MConfig", managers)->AddComponent<MConfig>()->SetAssets(Assets);
            engine::GameObject::Create("MGameMode", managers)->AddComponent<MGameMode>();
            engine::GameObject::Create("MData", managers)->AddComponent<MData>();
            engine::GameObject::Create("MMissions", managers)->AddComponent<MMissions>();
            engine::GameObject::Create("MGiftFxSpawn", managers)->AddComponent<MGiftFxSpawn>();
            engine::GameObject::Create("MAnalytics", managers)->AddComponent<MAnalytics>();
            engine::GameObject::Create("MMeta", managers)->AddComponent<MMeta>();
            if (AddManagers) AddManagers(managers);
            ContinentSpec spec;
            spec.Areas = 3;
            spec.Cities = 6;
            spec.Regions = 1;
            Continent = MakeContinent(&scene, spec);
            BuildAreasAndCities(scene);
            managers->SetActive(true);
        });
        engine::SceneManager::LoadScene(kScene, engine::LoadSceneMode::Additive);
        // Sound is not part of this scene: its wait runs out (30 s of real time) without a frame.
        for (int i = 0; i < 20 && tessmark::Managers::Resolve<MMeta>() == nullptr; ++i) {
            App.Step();
            App.AdvanceRealTime(31.0);
        }
        Meta = tessmark::Managers::Resolve<MMeta>();
        Data = tessmark::Managers::Resolve<MData>();
        Missions = tessmark::Managers::Resolve<MMissions>();
        ASSERT_NE(Meta, nullptr);
        Meta->CurrentContinent.SetValue(Continent);
        // Nor is the UI: the booster's wait for its timer panel runs out too, then it binds.
        for (int i = 0; i < 2; ++i) {
            App.AdvanceRealTime(31.0);
            App.Step();
        }
        App.StepFrames(3);
    }

    ContinentSaveData& Record() { return *Data->CCData; }

    // More managers for the scene, set before Start.
    std::function<void(engine::GameObject* managers)> AddManagers;

    engine::test::TestApp App;
    MConfig::AssetRefs Assets;
    std::shared_ptr<CoreConfig> Core;
    CContinent* Continent = nullptr;
    std::vector<CArea*> Areas;
    std::vector<CCity*> Cities;
    MMeta* Meta = nullptr;
    MData* Data = nullptr;
    MMissions* Missions = nullptr;

private:
    // Area k opened in place UnlockedAtLevel {0, 1, 4}; cities 2k and 2k+1 at x = 10k and 10k + 3.
    void BuildAreasAndCities(engine::Scene& scene) {
        const int places[] = {0, 1, 4};
        CArea* start = Continent->StartArea.Get();
        for (int k = 0; k < 3; ++k) {
            CArea* area = k == 0 ? start
                                 : engine::GameObject::Create("Area " + std::to_string(k), &scene)->AddComponent<CArea>();
            area->UniqueID = k;
            area->UnlockedAtLevel = places[k];
            Areas.push_back(area);
            for (int j = 0; j < 2; ++j) {
                engine::GameObject* object = engine::GameObject::Create("City " + std::to_string(2 * k + j), &scene);
                object->GetTransform()->SetPosition({10.0f * static_cast<float>(k) + 3.0f * static_cast<float>(j), 0.0f, 0.0f});
                auto* city = object->AddComponent<CCity>();
                city->UniqueID = 2 * k + j;
                city->ParentArea = area;
                area->Cities.emplace_back(city);
                Cities.push_back(city);
            }
        }
    }
};

} // namespace game::test
