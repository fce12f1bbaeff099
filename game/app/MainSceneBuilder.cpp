/*
 * Assembles the main scene in code and registers the builders of both scenes with the engine. The
 * managers and map systems are created under one inactive object, so their assets, curves and
 * references can be filled in after the components are added. The camera's values are collected
 * along the way, from the input catcher, the border material and the continents, before the camera
 * is built. Activating the managers object is the last step and wakes everything prepared under
 * it. Each option in MainSceneOptions either replaces a loaded configuration or leaves out a part
 * of the scene.
 */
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
#include "game/services/MAudioAds.h"
#include "game/services/SInterstitialAds.h"
#include "game/app/OnGameLaunchOperation.h"
#include "game/map/CContinent.h"
#include "game/progression/LaunchContinentGameplayOperation.h"
#include "game/progression/MCashShop.h"
#include "game/progression/MDailyReward.h"
#include "game/progression/OnGameplayLaunchWindowsQueryOperation.h"
#include "game/progression/OpenContinentSelectionModeOperation.h"
#include "game/progression/SMetaWindowsQueryLaunch.h"
#include "game/progression/STutorial.h"
#include "game/progression/SOnTapSpeedUp.h"
#include "game/progression/SInGamePopupsClosing.h"
#include "game/world/ESAreaBehaviour.h"
#include "game/world/ESRegionBehaviour.h"
#include "game/world/ESRegionView.h"
#include "game/world/ESAreaView.h"
#include "game/world/ESCityName.h"
#include "game/world/ESRoadBuilding.h"
#include "game/world/MOfflineIncome.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteCatalogue.h"
#include "engine/render/TextureCache.h"
#include "game/map/ContinentSceneBuilder.h"
#include "game/map/MapLayers.h"
#include "game/world/MCamera.h"
#include "engine/input/EventSystem.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "framework/ui/Triggerable.h"

#include <algorithm>
#include "game/progression/MGiftFxSpawn.h"
#include "game/progression/MMissions.h"
#include "game/screens/ScreenTemplates.h"
#include "game/services/AppMetricaActivator.h"
#include "game/services/AppsFlyerObject.h"
#include "game/progression/SRewardOfferBubbleSpawn.h"
#include "game/world/ESBoosterBubblePickup.h"
#include "game/world/ESBoosterBubbleUIPSync.h"
#include "game/world/ESMoneyBubblePickup.h"
#include "game/world/ESMoneyBubbleUIPSync.h"
#include "game/world/ESOnCityBubble.h"
#include "game/world/MOnCitiesBubbles.h"
#include "game/services/MAnalytics.h"
#include "game/world/ESCarSpawn.h"
#include "game/world/ESCityClick.h"
#include "game/world/ESCitiesEmojisSpawn.h"
#include "game/world/ESCityData.h"
#include "game/world/MEmojis.h"
#include "engine/ui/IconAtlas.h"
#include "game/world/ESRoadClick.h"
#include "game/world/ESCityView.h"
#include "game/world/SpriteQuadMesh.h"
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
#include "game/progression/MNotifications.h"
#include "game/progression/MNoConnectionBlock.h"
#include "game/progression/SRateUsShow.h"
#include "game/services/SStarterPackOffer.h"
#include "game/progression/SChoiceEvents.h"
#include "game/services/DebugOptions.h"
#include "game/app/StandInSwitches.h"
#include "game/services/SNoAdsShow.h"

#include <utility>

namespace game {
namespace {

// The input catcher lies behind every map object (a larger z is farther from the camera) and is
// large enough to cover the view of every continent at its widest zoom.
constexpr float kInputCatcherZ = 1.0f;
constexpr float kInputCatcherSide = 4000.0f;
// Margin around all continents for the selection view's bounds.
constexpr float kSelectionBoundsMargin = 40.0f;

// The catcher hangs from the scene rather than from the managers, and its trigger is handed to the
// camera through SceneValues. It has a layer of its own, which lets masks tell it from map
// objects.
tessmark::Triggerable* BuildInputCatcher(engine::Scene& scene) {
    engine::GameObject* object = engine::GameObject::Create("InputCatcher", &scene);
    object->Layer = MapLayers::InputCatcher;
    object->GetTransform()->SetPosition({0.0f, 0.0f, kInputCatcherZ});
    // The size is the full side, so the box reaches 2000 units from the origin in each direction.
    object->AddComponent<engine::BoxCollider2D>()->SetSize({kInputCatcherSide, kInputCatcherSide});
    object->AddComponent<engine::EventTrigger>();
    return object->AddComponent<tessmark::Triggerable>();
}

// The selection's limits and bounds: every continent's selection view fits.
void SetSelectionView(MCamera::SceneValues& values, const std::vector<CContinent*>& continents) {
    bool any = false;
    // Holds a meaningful rectangle only once a continent has been seen; the flag keeps this empty
    // one from pulling the union towards the origin.
    engine::Rect all;
    // Starts at the limit already set, so continents can raise it but not lower it: with a limit
    // of 60, selection zooms of 45 and 80 give 80, and 45 alone leaves 60.
    float maxZoom = values.MinMaxContinentSelectZoomSize.y;
    for (const CContinent* c : continents) {
        if (c == nullptr) continue;
        const engine::Rect& b = c->CameraBoundsRect;
        if (!any) {
            all = b;
            any = true;
        } else {
            // The union is taken over edges and then turned back into a position and a size. In x,
            // a rectangle from -10 to 20 joined with one from 5 to 45 gives x = -10 and a width of
            // 55.
            const float x0 = std::min(all.XMin(), b.XMin()), y0 = std::min(all.YMin(), b.YMin());
            const float x1 = std::max(all.XMax(), b.XMax()), y1 = std::max(all.YMax(), b.YMax());
            all = {x0, y0, x1 - x0, y1 - y0};
        }
        maxZoom = std::max(maxZoom, c->SelectionZoom);
    }
    // With an empty list, or one of nulls only, the camera keeps the bounds and zoom limits it
    // came with.
    if (!any) return;
    // The margin is added on both sides, hence twice in the size: x = -10 with width 55 becomes x
    // = -50 with width 135.
    values.ContinentSelectCameraBoundsRect = {all.x - kSelectionBoundsMargin, all.y - kSelectionBoundsMargin,
                                              all.width + 2.0f * kSelectionBoundsMargin, all.height + 2.0f * kSelectionBoundsMargin};
    // Only the upper limit changes; the lower one is passed through.
    values.MinMaxContinentSelectZoomSize = {values.MinMaxContinentSelectZoomSize.x, maxZoom};
}

// 17 lines: a path of at most 16 cities and the trailing line to the finger.
constexpr int kSelectionLines = 17;
constexpr float kSelectionLineWidth = 0.22f;
// Over roads and city circles, under the name plates.
constexpr int kSelectionLineOrder = 32;

// Creates the lines of the road selection in advance, as inactive children of the object that
// carries ESRoadBuilding, and then gives that component its layer masks. The lines are complete
// before the component is added.
void BuildRoadBuilding(engine::GameObject* managers) {
    engine::GameObject* object = engine::GameObject::Create("ESRoadBuilding", managers);
    // One material is shared by all the lines, so a change to its texture or other properties
    // shows on every one of them.
    auto material = std::make_shared<engine::Material>();
    material->Name = "RoadSelection";
    material->MainTexture = engine::SpriteCatalogue::Get("RoadSelectionDash")->GetTexture();
    for (int i = 0; i < kSelectionLines; ++i) {
        engine::GameObject* child = engine::GameObject::Create("SelectionLine " + std::to_string(i), object);
        auto* line = child->AddComponent<engine::LineRenderer>();
        line->SharedMaterial = material;
        // Tiling repeats the dash along the line instead of stretching one dash over its whole
        // length.
        line->TextureMode = engine::LineTextureMode::Tile;
        line->StartWidth = line->EndWidth = kSelectionLineWidth;
        line->SortingOrder = kSelectionLineOrder;
        // Two points make one straight piece; a longer path needs several of these lines.
        line->SetPositionCount(2);
        child->SetActive(false);
    }
    // The three masks differ in what they hit: cities, closed-state blockers together with water,
    // and closed-state blockers alone.
    ESRoadBuilding::SceneValues values;
    values.CitiesLM = MapLayers::CitiesMask;
    values.BlockerAsClosedStateAndWaterLM = MapLayers::BlockerAsClosedStateAndWaterMask;
    values.BlockerAsClosedStateLM = MapLayers::BlockerAsClosedStateMask;
    object->AddComponent<ESRoadBuilding>()->SetUp(values);
}

// Works on a copy of the values, because the camera component they must refer to exists only after
// it is added here. The caller's values must already include the continents' bounds and zoom.
MCamera* BuildMapCamera(engine::GameObject* managers, const MCamera::SceneValues& sceneValues) {
    engine::GameObject* object = engine::GameObject::Create("MCamera", managers);
    object->Tag = "MainCamera";
    object->GetTransform()->SetPosition({0.0f, 0.0f, MCamera::CAMERA_Z});
    auto* camera = object->AddComponent<engine::Camera>();
    // The view opens at the widest selection zoom, which SetSelectionView may have raised, so that
    // call has to come before this one.
    camera->OrthographicSize = sceneValues.MinMaxContinentSelectZoomSize.y;
    // Limits pointer rays to the layers in the mask; a layer left out of it gets no pointer events
    // through this raycaster.
    object->AddComponent<engine::PhysicsRaycaster>()->EventMask = MapLayers::PointerEventsMask;
    MCamera::SceneValues values = sceneValues;
    values.MainCamera = camera;
    auto* manager = object->AddComponent<MCamera>();
    manager->SetUp(values);
    return manager;
}

// Popups at once above 12 would cover the cities they stand for.
constexpr int kMaxIncomePopups = 12;

// Creates the four views of the light world as children of one object, fills in their curves,
// materials and meshes, and only then passes them to MFastWorld. The income popups and the emojis
// get objects of their own beside it. The parent must still be inactive, since the fields are set
// after the components are added.
void BuildLightWorld(engine::GameObject* managers) {
    engine::GameObject* object = engine::GameObject::Create("MFastWorld", managers);
    auto* incomeText = engine::GameObject::Create("LSIncomeText", object)->AddComponent<LSIncomeText>();
    // A quick pop to a little over full size, then the coin holds and fades over its last 40 %.
    incomeText->TextPopupSizeCurve = AnimationCurve({{0.0f, 0.6f, 0.0f, 6.0f}, {0.15f, 1.1f, 0.0f, 0.0f}, {0.3f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    incomeText->TextPopupAlphaCurve = AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {0.6f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -2.5f, 0.0f}});
    auto* carView = engine::GameObject::Create("LSCarView", object)->AddComponent<LSCarView>();
    // A car grows out of its city in the first tenth of a leg and shrinks into the next one in the last.
    carView->CarSizeCurve = AnimationCurve({{0.0f, 0.4f, 0.0f, 6.0f}, {0.1f, 1.0f, 0.0f, 0.0f}, {0.9f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.4f, -6.0f, 0.0f}});
    carView->SortingOrder = ContinentSceneBuilder::kCarOrder;
    // Each colour gets its own material, stored in a pair with the colour, so a material is found
    // by its colour and not by its position. No texture is set on these here.
    for (SpriteSetColor color : {SpriteSetColor::Blue, SpriteSetColor::Green, SpriteSetColor::Pink, SpriteSetColor::Purple, SpriteSetColor::Orange}) {
        auto material = std::make_shared<engine::Material>();
        material->Name = "Car" + std::to_string(static_cast<int>(color));
        carView->CarsMaterials.emplace_back(color, std::move(material));
    }
    auto* cityView = engine::GameObject::Create("LSCityView", object)->AddComponent<LSCityView>();
    // The material's texture and the quad mesh come from the same sprite, so the mesh fits the
    // picture. Changing one without the other would break that match.
    const std::shared_ptr<engine::Sprite> circle = engine::SpriteCatalogue::Get("CityCircleGrade0");
    cityView->CircleMaterial = std::make_shared<engine::Material>();
    cityView->CircleMaterial->Name = "CityCircle";
    cityView->CircleMaterial->MainTexture = circle->GetTexture();
    cityView->QuadMesh = SpriteQuadMesh::Of(circle.get());
    cityView->SortingOrder = ContinentSceneBuilder::kCircleOrder;
    auto* roadView = engine::GameObject::Create("LSRoadView", object)->AddComponent<LSRoadView>();
    const std::shared_ptr<engine::Sprite> lane = engine::SpriteCatalogue::Get("RoadLane");
    // The view's own array decides how many grades there are, and each slot must be filled. Names
    // count from 1 while slots count from 0: slot 0 holds RoadGrade1.
    for (size_t g = 0; g < roadView->RoadGradeMaterials.size(); ++g) {
        auto material = std::make_shared<engine::Material>();
        material->Name = "RoadGrade" + std::to_string(g + 1);
        // The grades share the lane picture but not the material, so each grade can be changed on
        // its own.
        material->MainTexture = lane->GetTexture();
        roadView->RoadGradeMaterials[g] = std::move(material);
    }
    roadView->QuadMesh = SpriteQuadMesh::Of(lane.get());
    roadView->SortingOrder = ContinentSceneBuilder::kRoadOrder;
    // Comes after the views are filled, so MFastWorld receives them complete.
    object->AddComponent<MFastWorld>()->SetUp(incomeText, carView, cityView, roadView);

    auto* popups = engine::GameObject::Create("MIncomeText", managers)->AddComponent<MIncomeText>();
    popups->MaxSpawnedTextCount = kMaxIncomePopups;
    popups->TextPopupPrefab = MIncomeText::CoinPopupTemplate();

    auto* emojis = engine::GameObject::Create("MEmojis", managers)->AddComponent<MEmojis>();
    // The popup and the emojis use templates made in code, so no prefab asset has to be loaded for
    // them.
    emojis->EmojiPrefab = MEmojis::EmojiPopupTemplate();
    for (const char* emoji : {"😀", "😍", "🥳", "👍", "🎉", "⭐"}) emojis->PositiveEmojisSprites.push_back(engine::IconAtlas::Emoji(emoji));
}

void BuildOfferBubbleSystems(engine::GameObject* systems) {
    // The components go onto the shared systems object, which is still asleep; that is why the
    // curve, the cycle and the scale can be set after the component is added.
    auto* bubbles = systems->AddComponent<ESOnCityBubble>();
    // A slow breath of 6 % over 1.2 s: alive, not nervous.
    bubbles->LifetimeAnimationScaleCurve = AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    bubbles->LifetimeAnimationCycleDuration = 1.2f;
    bubbles->LifetimeAnimationScaleTo = {1.06f, 1.06f, 1.0f};
    systems->AddComponent<ESMoneyBubblePickup>();
    systems->AddComponent<ESBoosterBubblePickup>();
    systems->AddComponent<ESMoneyBubbleUIPSync>();
    systems->AddComponent<ESBoosterBubbleUIPSync>();
    systems->AddComponent<SRewardOfferBubbleSpawn>();
}

} // namespace

// The order matters in several places: configuration before the managers that are given parts of
// it, continents before the camera, and the activation of the managers at the very end. A new
// manager or system belongs under the managers object and before that activation, or its fields
// may be read before they are set.
void MainSceneBuilder::Build(engine::Scene& scene, const MainSceneOptions& options) {
    // Pictures are read from the same assets folder as the configuration, wherever the game runs.
    engine::TextureCache::SetAssetFolder(ConfigAssets::AssetsFolder());
    // This object is active from the start, unlike the managers. It can come first because its
    // start-up waits for the managers and systems.
    engine::GameObject::Create("AppCore", &scene)->AddComponent<AppCore>();
    // The operations sit on their object before it wakes, so it registers every one of them.
    engine::GameObject* operations = engine::GameObject::Create("Operations", &scene);
    operations->SetActive(false);
    // Without this option the launch operation is not put on the operations object, while the
    // other three always are.
    if (options.GameLaunch) operations->AddComponent<OnGameLaunchOperation>();
    operations->AddComponent<LaunchContinentGameplayOperation>();
    operations->AddComponent<OpenContinentSelectionModeOperation>();
    operations->AddComponent<OnGameplayLaunchWindowsQueryOperation>();
    operations->AddComponent<tessmark::Operations>();
    operations->SetActive(true);

    engine::GameObject* managers = engine::GameObject::Create("Managers", &scene);
    // Keeps everything created beneath it asleep until the end of the method, so SetUp, SetAssets
    // and plain field assignments come before the components wake.
    managers->SetActive(false);
    MConfig::AssetRefs assets = MConfig::LoadAssetRefs();
    // An option that is set replaces the loaded asset; an empty one leaves it as loaded. This must
    // happen before the assets are moved into MConfig.
    if (options.Dev) assets.Dev = options.Dev;
    if (options.Features) assets.Features = options.Features;
    if (options.ChoiceEvents) assets.ChoiceEvents = options.ChoiceEvents;
    // A separate reference is taken because the assets are moved away on the next line, while the
    // continent builder needs the skins much later. It also keeps the skins alive until then.
    const std::shared_ptr<const SkinsConfig> skins = assets.Skins;
    engine::GameObject::Create("MConfig", managers)->AddComponent<MConfig>()->SetAssets(std::move(assets));
    engine::GameObject::Create("MGameMode", managers)->AddComponent<MGameMode>();
    // The ads manager and its mediation wrapper share one object: MAds finds the wrapper there.
    engine::GameObject* ads = engine::GameObject::Create("MAds", managers);
    ads->AddComponent<MAds>();
    ads->AddComponent<ApplovinMaxController>();
    engine::GameObject::Create("MAudioAds", managers)
        ->AddComponent<MAudioAds>()
        ->SetUp(ConfigAssets::Load<AudioAdsConfig>("AudioAdsConfig"), (ConfigAssets::AssetsFolder() / "sounds" / "AudioAdJingle.wav").string());
    engine::GameObject::Create("MData", managers)->AddComponent<MData>();
    engine::GameObject::Create("MNetwork", managers)->AddComponent<tessmark::MNetwork>();
    SharedManagersBuilder::Build(managers);
    auto* analytics = engine::GameObject::Create("MAnalytics", managers)->AddComponent<MAnalytics>();
    analytics->LogEnabledSetting = true;
    // The object hangs from the scene and not from the managers, and is switched off, so the
    // activation at the end does not wake it. Analytics gets a reference to it and with that the
    // means to switch it on.
    engine::GameObject* appsFlyer = engine::GameObject::Create("AppsFlyer", &scene);
    appsFlyer->SetActive(false);
    appsFlyer->AddComponent<AppsFlyerObject>();
    analytics->AppsFlyerGO = appsFlyer;
    engine::GameObject::Create("MMissions", managers)->AddComponent<MMissions>();
    engine::GameObject::Create("MGiftFxSpawn", managers)->AddComponent<MGiftFxSpawn>();
    // Kept because its list of continents can be filled only after they are built, further down.
    auto* meta = engine::GameObject::Create("MMeta", managers)->AddComponent<MMeta>();
    engine::GameObject::Create("MRoadBuilder", managers)->AddComponent<MRoadBuilder>();
    engine::GameObject::Create("MOfflineIncome", managers)->AddComponent<MOfflineIncome>();
    engine::GameObject::Create("MDailyReward", managers)->AddComponent<MDailyReward>();
    engine::GameObject::Create("MCashShop", managers)->AddComponent<MCashShop>();
    // The debug delays apply only while the development panel is enabled.
    engine::GameObject::Create("MNotifications", managers)
        ->AddComponent<MNotifications>()
        ->SetUp(ConfigAssets::Load<NotificationsConfig>("NotificationsConfig"), true);
    engine::GameObject::Create("MNoConnectionBlock", managers)->AddComponent<MNoConnectionBlock>();
    engine::GameObject::Create("MOnCitiesBubbles", managers)->AddComponent<MOnCitiesBubbles>();
    BuildLightWorld(managers);

    // The map systems start with the managers and wait for the ones they need.
    engine::GameObject* systems = engine::GameObject::Create("Systems", managers);
    // One object carries the systems added from here to the BuildOfferBubbleSystems call, so they
    // wake together when the managers are activated. STutorial can still take its two cities after
    // being added because the object is asleep.
    systems->AddComponent<ESCityData>();
    systems->AddComponent<ESCityView>();
    systems->AddComponent<ESCityClick>();
    systems->AddComponent<ESRoadClick>();
    systems->AddComponent<ESCitiesEmojisSpawn>();
    systems->AddComponent<ESContinentBehaviour>();
    systems->AddComponent<ESAreaBehaviour>();
    systems->AddComponent<ESRegionBehaviour>();
    systems->AddComponent<ESRegionView>();
    systems->AddComponent<ESAreaView>();
    systems->AddComponent<ESCityName>();
    systems->AddComponent<SMetaWindowsQueryLaunch>();
    systems->AddComponent<ESRoadBehaviour>();
    systems->AddComponent<ESCarSpawn>();
    systems->AddComponent<SRateUsShow>();
    // The road tutorial points from the start area's first city to its neighbour.
    systems->AddComponent<STutorial>()->SetCities(0, 1);
    systems->AddComponent<SOnTapSpeedUp>();
    systems->AddComponent<SInterstitialAds>();
    systems->AddComponent<SInGamePopupsClosing>();
    systems->AddComponent<SNoAdsShow>();
    systems->AddComponent<SStarterPackOffer>();
    systems->AddComponent<SChoiceEvents>();
    BuildOfferBubbleSystems(systems);
    tessmark::UITemplateLibrary templates = GameUiConfig::Templates();
    // The screens are added to the library before it is passed on, since GameUiConfig::Load works
    // from the templates it is given.
    ScreenTemplates::AddTo(templates);
    tessmark::UIManager::CreateRoot("UIManager", GameUiConfig::Load(templates));

    // The event system, the debug options and the input catcher hang from the scene, so they are
    // active as soon as they are created and do not wait for the managers.
    engine::GameObject::Create("EventSystem", &scene)->AddComponent<engine::EventSystem>();
    // The developer options; the panel shows them only when the development configuration says so.
    engine::GameObject* debugOptions = engine::GameObject::Create("DebugOptions", &scene);
    debugOptions->AddComponent<DebugOptions>();
    debugOptions->AddComponent<StandInSwitches>();
    // Filled in step by step: the catcher and the border material here, the bounds and the zoom
    // from the continents. BuildMapCamera then receives the finished set.
    MCamera::SceneValues cameraValues;
    cameraValues.InputCatcher = BuildInputCatcher(scene);
    // The camera and the continent builder share this one material, so what the camera changes on
    // it shows on the borders drawn with it.
    cameraValues.BorderSdfMaterial = std::make_shared<engine::Material>();
    cameraValues.BorderSdfMaterial->Name = "CountryBorders";

    // The continents come before the managers start, so MData finds every one of them. Each city's
    // sprite variation is checked against the city skins it will wear.
    if (options.Continents) {
        ContinentSceneBuilder builder;
        // Set before the folder is built, because the continents are created during that call.
        builder.SetBorderMaterial(cameraValues.BorderSdfMaterial);
        // The skins are lent as a plain pointer; the reference taken above outlives the builder.
        const std::vector<CContinent*> continents = builder.BuildFolder(ConfigAssets::AssetsFolder() / "continents", &scene, skins.get()).Continents;
        // Widens the selection view before the camera is built. When the continents are left out,
        // this is skipped, the default values stay and the list in MMeta remains empty.
        SetSelectionView(cameraValues, continents);
        // The selection shows the continents in the order of their ids.
        for (CContinent* continent : continents)
            if (continent != nullptr) meta->AllContinents.emplace_back(continent);
    }
    // Takes the values as they stand now; later changes to them would not reach the camera, which
    // works from a copy.
    BuildMapCamera(managers, cameraValues);
    BuildRoadBuilding(managers);
    // Wakes the managers and the systems together. From here on, setting fields in this method
    // would be too late for code that runs on waking.
    managers->SetActive(true);
}

// Building is only registered here: each function runs when its scene is loaded by name. Call this
// before the first load of either scene.
void MainSceneBuilder::RegisterScenes(const MainSceneOptions& options) {
    // Product analytics is activated before the first scene loads.
    AppMetricaActivator::Activate();
    engine::SceneManager::RegisterScene(AppLoader::LOADING_SCENE, [](engine::Scene& scene) { LoadingScreen::Build(scene); });
    // The options are captured by value, because the function is kept and runs after this call has
    // returned, when the caller's object may be gone. Changing the options afterwards has no
    // effect on the registered scene.
    engine::SceneManager::RegisterScene(AppLoader::MAIN_SCENE, [options](engine::Scene& scene) { Build(scene, options); });
}

} // namespace game
