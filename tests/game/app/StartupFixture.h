#pragma once
// Shared set-up of the start-up and player-state tests: a headless app on a virtual clock that
// stands at a fixed date, small continents (a root with one region, country and start area, sized
// by their counts) and a state scene holding MConfig, optionally MGameMode, and MData. Restart()
// plays a new run in the same data folder: the scene ends, the store forgets what it did not save.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/Managers.h"
#include "framework/modules/DataManagerStore.h"
#include "framework/modules/DateTime.h"
#include "game/config/MConfig.h"
#include "game/save/MData.h"
#include "game/core/MGameMode.h"
#include "game/map/CArea.h"
#include "game/map/CContinent.h"
#include "game/map/CCountry.h"
#include "game/map/CRegion.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace game::test {

struct ContinentSpec {
    int Id = 0;
    int Areas = 10;
    int Cities = 40;
    int Regions = 2;
    int StartArea = 0;
    int StartRegion = 0;
    bool ComingSoon = false;
};

inline CContinent* MakeContinent(engine::Scene* scene, const ContinentSpec& spec) {
    engine::GameObject* root = engine::GameObject::Create("Continent " + std::to_string(spec.Id), scene);
    root->SetActive(false);
    auto* continent = root->AddComponent<CContinent>();
    continent->UniqueID = spec.Id;
    continent->Name = "Continent" + std::to_string(spec.Id);
    continent->ComingSoon = spec.ComingSoon;
    continent->AreasCount = spec.Areas;
    continent->CitiesCount = spec.Cities;
    continent->RegionsCount = spec.Regions;
    continent->CountriesCount = 1;
    auto* region = engine::GameObject::Create("Region", root)->AddComponent<CRegion>();
    region->UniqueID = spec.StartRegion;
    auto* country = engine::GameObject::Create("Country", region->GetGameObject())->AddComponent<CCountry>();
    country->ParentRegion = region;
    auto* area = engine::GameObject::Create("Area", country->GetGameObject())->AddComponent<CArea>();
    area->UniqueID = spec.StartArea;
    area->ParentCountry = country;
    continent->StartArea = area;
    root->SetActive(true);
    return continent;
}

// 1 June 2026, 12:00 UTC; the local zone is UTC+2.
inline engine::SystemTimePoint FixedNow() {
    return std::chrono::sys_days{std::chrono::year{2026} / 6 / 1} + std::chrono::hours{12};
}

class StateFixture : public ::testing::Test {
protected:
    static constexpr const char* kScene = "StateScene";

    void SetUp() override {
        App.Clock().SetUtcNow(FixedNow());
        App.Clock().SetLocalOffsetSeconds(2 * 3600);
    }

    // Builds the state scene and steps until MData has registered (or a few frames passed).
    MData* Start() {
        engine::SceneManager::RegisterScene(kScene, [this](engine::Scene& scene) {
            engine::GameObject* managers = engine::GameObject::Create("Managers", &scene);
            managers->SetActive(false);
            engine::GameObject::Create("MConfig", managers)->AddComponent<MConfig>()->SetAssets(Assets);
            if (WithGameMode) engine::GameObject::Create("MGameMode", managers)->AddComponent<MGameMode>()->CurrentGameMode.SetValue(Mode);
            auto* data = engine::GameObject::Create("MData", managers)->AddComponent<MData>();
            data->CurrentVersion = Version;
            for (const ContinentSpec& spec : Continents) Built.push_back(MakeContinent(&scene, spec));
            managers->SetActive(true);
        });
        Built.clear();
        engine::SceneManager::LoadScene(kScene, engine::LoadSceneMode::Additive);
        for (int i = 0; i < 10 && tessmark::Managers::Resolve<MData>() == nullptr; ++i) App.Step();
        Data = tessmark::Managers::Resolve<MData>();
        return Data;
    }

    void Stop() {
        engine::SceneManager::UnloadScene(kScene);
        App.Step();
        Data = nullptr;
    }

    // A new run in the same data folder: what was not flushed is gone.
    MData* Restart() {
        Stop();
        engine::PlayerPrefs::Reload();
        return Start();
    }

    static std::string DateText(tessmark::DateTime date) { return tessmark::DataManagerStore::DateTimeText(date); }
    static tessmark::DateTime DaysAgo(double days) {
        const tessmark::DateTime now = tessmark::DateTime::Now();
        return tessmark::DateTime(now.Ticks() - static_cast<int64_t>(days * static_cast<double>(tessmark::DateTime::TicksPerDay)),
                                  now.Kind());
    }

    engine::test::TestApp App;
    MConfig::AssetRefs Assets = MConfig::LoadAssetRefs();
    std::vector<ContinentSpec> Continents{ContinentSpec{}};
    std::vector<CContinent*> Built;
    bool WithGameMode = false;
    GameMode Mode = GameMode::None;
    std::string Version = APP_VERSION;
    MData* Data = nullptr;
};

} // namespace game::test
