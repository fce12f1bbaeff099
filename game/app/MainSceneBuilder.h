#pragma once
// Builds "MainScene": the start-up (AppCore), the operations object, the managers of the game's
// state and configuration, the gameplay clock, sound, vibrations and pools, the UI manager, the
// ad-mediation wrapper and the continents of assets/continents. Every manager and system placed
// here registers during the start-up that AppCore waits for. Screens, camera and the map systems
// join this scene as their parts come.
#include "engine/core/Scene.h"

namespace game {

struct MainSceneOptions {
    bool Continents = true; // tests of the start-up alone leave the map out
    bool GameLaunch = true; // tests of the map alone start no continent themselves
};

class MainSceneBuilder {
public:
    static void Build(engine::Scene& scene, const MainSceneOptions& options = {});
    // Registers "LoadingScene" and "MainScene" with the scene manager.
    static void RegisterScenes(const MainSceneOptions& options = {});
};

} // namespace game
