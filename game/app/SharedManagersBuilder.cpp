/*
 * Sets up the text tables first and then creates one child object per manager, adding the
 * component and handing it its settings straight away. The helpers share nothing but the parent
 * they are given, and the objects they create belong to the scene under it.
 */
#include "game/app/SharedManagersBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/config/ConfigAssets.h"
#include "game/config/Curves.h"
#include "game/core/MGameplayTime.h"
#include "game/core/MPool.h"
#include "game/feedback/MSound.h"
#include "game/feedback/MVibrations.h"
#include "game/map/ContinentSceneBuilder.h"
#include "platform/localization/Localization.h"

namespace game {
namespace {

// 2 s back to normal speed after a speed-up: long enough to feel the slow-down, short enough not to drag.
constexpr float kSpeedUpExpireSeconds = 2.0f;

// When no ease curve is available SetExpire is skipped, and the clock keeps whatever expiry it was
// constructed with.
void BuildClock(engine::GameObject* managers) {
    auto* clock = engine::GameObject::Create("MGameplayTime", managers)->AddComponent<MGameplayTime>();
    if (const AnimationCurve* ease = Curves::EaseInOut()) clock->SetExpire(*ease, kSpeedUpExpireSeconds);
}

// Music, ambience and effects each get a source on a child object of their own, so they do not
// share one source's clip or settings. SetUp takes three pointers of the same type: swapping two
// of them would still compile and send sounds to the wrong source.
void BuildSound(engine::GameObject* managers) {
    engine::GameObject* object = engine::GameObject::Create("MSound", managers);
    auto* music = engine::GameObject::Create("MusicSource", object)->AddComponent<engine::AudioSource>();
    auto* ambience = engine::GameObject::Create("AmbienceSource", object)->AddComponent<engine::AudioSource>();
    auto* effects = engine::GameObject::Create("SoundSource", object)->AddComponent<engine::AudioSource>();
    object->AddComponent<MSound>()->SetUp(ConfigAssets::Load<SoundsConfig>("SoundsConfig"), music, ambience, effects);
}

// As with the sound sources, the three pools are told apart only by their position in SetUp, so
// keep the order main, roads, income text.
void BuildPools(engine::GameObject* managers) {
    engine::GameObject* object = engine::GameObject::Create("MPool", managers);
    auto* mainPool = engine::GameObject::Create("MainPool", object)->AddComponent<ObjectPool>();
    auto* roadsPool = engine::GameObject::Create("RoadsPool", object)->AddComponent<ObjectPool>();
    auto* incomeTextPool = engine::GameObject::Create("IncomeTextPool", object)->AddComponent<ObjectPool>();
    // The effects to warm up come with the map's effects; none are drawn yet.
    auto* pool = object->AddComponent<MPool>();
    pool->SetUp(mainPool, roadsPool, incomeTextPool);
    // The templates the configuration names.
    pool->AddTemplate(ContinentSceneBuilder::RoadObjectTemplate());
}

} // namespace

// The order matters: clearing comes before loading, so it cannot wipe the new tables, and the
// saved language is restored once those tables are in place, before any manager is created.
void SharedManagersBuilder::Build(engine::GameObject* managers) {
    platform::Localization::Clear();
    ConfigAssets::LoadStringTables();
    platform::Localization::RestoreSavedLanguage();
    BuildClock(managers);
    BuildSound(managers);
    engine::GameObject::Create("MVibrations", managers)
        ->AddComponent<MVibrations>()
        ->SetUp(ConfigAssets::Load<VibrationsConfig>("VibrationsConfig"));
    BuildPools(managers);
}

} // namespace game
