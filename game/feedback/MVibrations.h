#pragma once
// Plays short haptic patterns by type from VibrationsConfig, while VibrationsEnabled (which follows
// MData.VibrationEnabled) is on, and a UIButtonClick pattern on every UI button click the UI manager
// reports. Start-up waits for MData, then for the UI manager (each at most the registry's 30 s);
// FollowVibrationSetting / FollowButtonClicks hand it further sources. A device with the presets plays the entry's preset; elsewhere a custom entry
// buzzes its own length and strength, and any other a 10 ms tick at most once per 11 ms of scaled
// time (a drag fires it every frame; the tick would blur into one long buzz).
// The scene sets the config before enabling the object; without it the manager never registers.
#include "engine/reactive/Reactive.h"
#include "framework/core/Manager.h"
#include "game/feedback/VibrationsConfig.h"

#include <memory>

namespace game {

class MVibrations : public tessmark::Manager<MVibrations> {
public:
    engine::ReactiveProperty<bool> VibrationsEnabled{false};

    void SetUp(std::shared_ptr<const VibrationsConfig> config, bool enableLog = false);
    void FollowVibrationSetting(const engine::Observable<bool>& vibrationSetting);
    void FollowButtonClicks(const engine::Observable<engine::Unit>& buttonClicks);

    void PlayVibration(VibrationsTypes vibrationType);

    float LastVibrationStartTime() const { return _lastVibrationStartTime; }

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    std::shared_ptr<const VibrationsConfig> _vibrationsConfig;
    bool _enableLog = false;
    float _lastVibrationStartTime = 0.0f;
};

} // namespace game
