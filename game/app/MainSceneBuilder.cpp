#include "game/app/MainSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/core/Operations.h"
#include "framework/modules/MNetwork.h"
#include "framework/ui/UIManager.h"
#include "game/app/AppCore.h"
#include "game/app/AppLoader.h"
#include "game/config/ConfigAssets.h"
#include "game/config/GameUiConfig.h"
#include "game/app/LoadingScreen.h"
#include "game/config/MConfig.h"
#include "game/save/MData.h"
#include "game/core/MGameMode.h"
#include "game/app/SharedManagersBuilder.h"
#include "game/services/ApplovinMaxController.h"
#include "game/services/MAds.h"
#include "game/map/ContinentSceneBuilder.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/progression/MMissions.h"
#include "game/screens/ScreenTemplates.h"
#include "game/services/MAnalytics.h"
#include "game/world/ESCarSpawn.h"
#include "game/world/ESCityData.h"
#include "game/world/ESRoadBehaviour.h"
#include "game/world/LSCarView.h"
#include "game/world/LSCityView.h"
#include "game/world/LSIncomeText.h"
#include "game/world/LSRoadView.h"
#include "game/world/MFastWorld.h"
#include "game/world/MIncomeText.h"
#include "game/world/ESContinentBehaviour.h"
#include "game/world/MMeta.h"
#include "game/world/MRoadBuilder.h"

#include <utility>

namespace game {
namespace {

// Popups at once above 12 would cover the cities they stand for.
constexpr int kMaxIncomePopups = 12;

void BuildLightWorld(engine::GameObject* managers) {
    engine::GameObject* object = engine::GameObject::Create("MFastWorld", managers);
    auto* incomeText = engine::GameObject::Create("LSIncomeText", object)->AddComponent<LSIncomeText>();
    // A quick pop to a little over full size, then the coin holds and fades over its last 40 %.
    incomeText->TextPopupSizeCurve = AnimationCurve({{0.0f, 0.6f, 0.0f, 6.0f}, {0.15f, 1.1f, 0.0f, 0.0f}, {0.3f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    incomeText->TextPopupAlphaCurve = AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {0.6f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -2.5f, 0.0f}});
    auto* carView = engine::GameObject::Create("LSCarView", object)->AddComponent<LSCarView>();
    auto* cityView = engine::GameObject::Create("LSCityView", object)->AddComponent<LSCityView>();
    auto* roadView = engine::GameObject::Create("LSRoadView", object)->AddComponent<LSRoadView>();
    object->AddComponent<MFastWorld>()->SetUp(incomeText, carView, cityView, roadView);

    auto* popups = engine::GameObject::Create("MIncomeText", managers)->AddComponent<MIncomeText>();
    popups->MaxSpawnedTextCount = kMaxIncomePopups;
    popups->TextPopupPrefab = MIncomeText::CoinPopupTemplate();
}

} // namespace

void MainSceneBuilder::Build(engine::Scene& scene, const MainSceneOptions& options) {
    engine::GameObject::Create("AppCore", &scene)->AddComponent<AppCore>();
    engine::GameObject::Create("Operations", &scene)->AddComponent<tessmark::Operations>();

    engine::GameObject* managers = engine::GameObject::Create("Managers", &scene);
    managers->SetActive(false);
    MConfig::AssetRefs assets = MConfig::LoadAssetRefs();
    if (options.Dev) assets.Dev = options.Dev;
    const std::shared_ptr<const SkinsConfig> skins = assets.Skins;
    engine::GameObject::Create("MConfig", managers)->AddComponent<MConfig>()->SetAssets(std::move(assets));
    engine::GameObject::Create("MGameMode", managers)->AddComponent<MGameMode>();
    engine::GameObject::Create("MAds", managers)->AddComponent<MAds>();
    engine::GameObject::Create("ApplovinMaxController", managers)->AddComponent<ApplovinMaxController>();
    engine::GameObject::Create("MData", managers)->AddComponent<MData>();
    engine::GameObject::Create("MNetwork", managers)->AddComponent<tessmark::MNetwork>();
    SharedManagersBuilder::Build(managers);
    engine::GameObject::Create("MAnalytics", managers)->AddComponent<MAnalytics>();
    engine::GameObject::Create("MMissions", managers)->AddComponent<MMissions>();
    engine::GameObject::Create("MGiftFxSpawn", managers)->AddComponent<MGiftFxSpawn>();
    engine::GameObject::Create("MMeta", managers)->AddComponent<MMeta>();
    engine::GameObject::Create("MRoadBuilder", managers)->AddComponent<MRoadBuilder>();
    BuildLightWorld(managers);

    // The map systems start with the managers and wait for the ones they need.
    engine::GameObject* systems = engine::GameObject::Create("Systems", managers);
    systems->AddComponent<ESCityData>();
    systems->AddComponent<ESContinentBehaviour>();
    systems->AddComponent<ESRoadBehaviour>();
    systems->AddComponent<ESCarSpawn>();
    tessmark::UITemplateLibrary templates = GameUiConfig::Templates();
    ScreenTemplates::AddTo(templates);
    tessmark::UIManager::CreateRoot("UIManager", GameUiConfig::Load(templates));

    // The continents come before the managers start, so MData finds every one of them. Each city's
    // sprite variation is checked against the city skins it will wear.
    if (options.Continents) ContinentSceneBuilder().BuildFolder(ConfigAssets::AssetsFolder() / "continents", &scene, skins.get());
    managers->SetActive(true);
}

void MainSceneBuilder::RegisterScenes(const MainSceneOptions& options) {
    engine::SceneManager::RegisterScene(AppLoader::LOADING_SCENE, [](engine::Scene& scene) { LoadingScreen::Build(scene); });
    engine::SceneManager::RegisterScene(AppLoader::MAIN_SCENE, [options](engine::Scene& scene) { Build(scene, options); });
}

} // namespace game
