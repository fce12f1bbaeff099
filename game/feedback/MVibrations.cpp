/*
 * Looks up a vibration type in the config and plays it as a preset or, on devices without presets,
 * as a raw vibration. Initialization needs the config from SetUp, then binds the player's setting
 * and the button clicks to the same methods other callers can use. VibrationsEnabled starts false,
 * so requests are dropped without a log line until a setting turns it on.
 */
#include "game/feedback/MVibrations.h"

#include "engine/core/Time.h"
#include "engine/device/Haptics.h"
#include "framework/core/Managers.h"
#include "framework/ui/UIManager.h"
#include "game/save/MData.h"
#include "game/feedback/HapticPresets.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

// The phone's amplitude scale is 1..255; the engine's 0..1.
float Amplitude(int strength) { return std::clamp(strength, 0, 255) / 255.0f; }

// 10 ms at amplitude 10: the lightest tick that is still felt.
constexpr int kDefaultMilliseconds = 10;
// Amplitude() turns this into 10 / 255, about 0.04 of full strength.
constexpr int kDefaultStrength = 10;
// 0.011 s: a little over one 90 Hz frame, so per-frame drag ticks stay apart.
constexpr float kDefaultMinInterval = 0.011f;

} // namespace

void MVibrations::SetUp(std::shared_ptr<const VibrationsConfig> config, bool enableLog) {
    _vibrationsConfig = std::move(config);
    _enableLog = enableLog;
}

engine::Task<void> MVibrations::ManagerInitialization() {
    if (_vibrationsConfig == nullptr) {
        LogError("VibrationsConfig is not stated");
        LogError("Couldn't initialize due to errors");
        AbortRegistration();
        co_return;
    }
    // Lets the code after each wait find out whether the manager was destroyed meanwhile, before
    // it uses a member.
    engine::Handle<MVibrations> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    if (!self) co_return;
    if (data != nullptr) FollowVibrationSetting(data->VibrationEnabled);
    tessmark::UIManager* ui = co_await tessmark::Managers::ResolveAsync<tessmark::UIManager>();
    if (!self) co_return;
    if (ui != nullptr) FollowButtonClicks(ui->UiButtonClicked);
}

// Further sources add to earlier ones; VibrationsEnabled holds the value that arrived last.
void MVibrations::FollowVibrationSetting(const engine::Observable<bool>& vibrationSetting) {
    vibrationSetting.Subscribe([this](bool enabled) { VibrationsEnabled.SetValue(enabled); }).AddTo(LifetimeDisposables);
}

void MVibrations::FollowButtonClicks(const engine::Observable<engine::Unit>& buttonClicks) {
    buttonClicks.Subscribe([this] { PlayVibration(VibrationsTypes::UIButtonClick); }).AddTo(LifetimeDisposables);
}

void MVibrations::PlayVibration(VibrationsTypes vibrationType) {
    if (!VibrationsEnabled.Value() || _vibrationsConfig == nullptr) return;
    const VibrationParameters* entry = FindConfigEntry(_vibrationsConfig->Vibrations, vibrationType);
    if (entry == nullptr) {
        LogError(fmt::format("{} vibration is missing", ToString(vibrationType)));
        return;
    }
    // The preset path has no interval limit and leaves _lastVibrationStartTime as it was; the time
    // is recorded only on the fallback path below.
    if (HapticPresets::IsSupported()) {
        HapticPresets::Play(entry->HapticType);
    } else {
        const auto now = static_cast<float>(engine::Time::TimeSinceStart());
        // A custom entry skips the interval test. Amplitude clamps its strength first, so 128
        // gives about 0.5 and 300 gives 1.0.
        if (entry->UseCustom) engine::Haptics::Vibrate(entry->Duration, Amplitude(entry->Strength));
        else if (now - _lastVibrationStartTime > kDefaultMinInterval)
            engine::Haptics::Vibrate(kDefaultMilliseconds, Amplitude(kDefaultStrength));
        _lastVibrationStartTime = now;
    }
    if (_enableLog) Log(fmt::format("Played {} vibration", ToString(vibrationType)));
}

} // namespace game
