#pragma once
// The first gameplay step of a run: prepares and opens the last selected continent. Started once per
// run, without being awaited, by AppLoader (a start from the loading scene) or by AppCore (the main
// scene opened by itself), always through Operations::Run<OnGameLaunchOperation>().
// It shows the empty loading window, waits for the ad-mediation start-up (consent included),
// starts the continent's launch beside it, shows the banner strip, fades the start cover out over
// 1 s and announces Events::GameplayLaunched (after the launch's ContinentGameplayStarted). A stored
// continent id that names no continent is logged and the start continent is launched instead.
#include "framework/core/OperationBase.h"

namespace game {

class OnGameLaunchOperation final : public tessmark::OperationBase<> {
public:
    engine::Task<void> Run() override;
};

} // namespace game
