#pragma once
// The game-flow system that greets the player: 3.5 s after each Events::ContinentGameplayStarted,
// and whenever the application resumes or regains focus during continent gameplay, it starts the
// windows query (away income, then the daily reward) without waiting for it. A request while a
// query still runs (a focus change over the away-income popup, say) starts no second one.
#include "engine/core/Handle.h"
#include "framework/core/BaseSystem.h"

namespace game {

class MGameMode;

class SMetaWindowsQueryLaunch : public tessmark::BaseSystem {
public:
    // 3.5 s: the launch's camera move has ended before a popup covers the map.
    static constexpr double LAUNCH_DELAY_SECONDS = 3.5;

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    // True from a query's start until it has ended.
    bool QueryRunning() const { return _queryRunning; }

protected:
    engine::Task<void> OnSystemEnable() override;

private:
    void LaunchWhilePlaying();
    void Launch();
    engine::Task<void> RunQuery();

    engine::Handle<MGameMode> _mGameMode;
    bool _queryRunning = false;
};

} // namespace game
