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

#include <utility>

namespace game {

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
    tessmark::UIManager::CreateRoot("UIManager", GameUiConfig::Load());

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
