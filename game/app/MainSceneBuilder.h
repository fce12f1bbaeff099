#pragma once
// Builds "MainScene": the start-up (AppCore), the operations object, the managers of the game's
// state and configuration, the network state, the gameplay clock, sound, vibrations and pools, the
// UI manager, the ad-mediation wrapper and the continents of assets/continents. Every manager and
// system placed here registers during the start-up that AppCore waits for.
#include "engine/core/Scene.h"
#include "game/config/ChoiceEventsConfig.h"
#include "game/config/DevConfig.h"
#include "game/config/FeaturesConfig.h"

#include <memory>

namespace game {

struct MainSceneOptions {
    bool Continents = true; // tests of the start-up alone leave the map out
    bool GameLaunch = true; // tests of the map alone start no continent themselves
    // Development switches in place of DevConfig.json's (tests keep the log on in every build).
    std::shared_ptr<const DevConfig> Dev;
    // Optional features in place of FeaturesConfig.json's.
    std::shared_ptr<const FeaturesConfig> Features;
    // The choice events in place of ChoiceEventsConfig.json's.
    std::shared_ptr<const ChoiceEventsConfig> ChoiceEvents;
};

class MainSceneBuilder {
public:
    static void Build(engine::Scene& scene, const MainSceneOptions& options = {});
    // Registers "LoadingScene" and "MainScene" with the scene manager.
    static void RegisterScenes(const MainSceneOptions& options = {});
};

} // namespace game
