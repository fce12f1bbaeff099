#pragma once
// The loading scene's layout: one object "AppLoader" with the overlay canvas (drawn above the main
// scene), its scaler, the canvas group that fades the whole screen, and the AppLoader itself.
// Under it the background and the elements (the emblem of cities joined by roads, the title, the
// tagline, the bar and its label) inside their own canvas group, which starts transparent.
// The object is activated last, so the loader is created with its view set.
#include "engine/core/Scene.h"

namespace game {

class AppLoader;

class LoadingScreen {
public:
    // Above every canvas of the main scene.
    static constexpr int SORTING_ORDER = 30000;
    // Full width of the bar in canvas units (the layout is made for 1080x1920).
    static constexpr float BAR_WIDTH = 720.0f;
    static constexpr float BAR_HEIGHT = 40.0f;

    static AppLoader* Build(engine::Scene& scene);
};

} // namespace game
