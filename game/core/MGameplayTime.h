#pragma once
// The gameplay clock: the world's own time scale, separate from the engine's, so speed-ups and
// pauses act on cars and timers of the map while screens keep their pace.
//  - DeltaTime / FixedDeltaTime: the engine's unscaled frame and fixed step times x the scale. The
//    scale is 0 until the manager starts (and again once it is disabled) and while paused.
//  - SpeedUpForFixedTime(m, d): factor m at full effect for d s, then back to 1 over the expire
//    duration along the expire curve. Different factors stack (multiply); a request for an active
//    factor only ever lengthens it. Requests take effect at the next fixed step.
//  - Every start and end of continent play drops all speed-ups and the pause.
//  - A factor that is not a positive number, or a duration that is not finite, is refused (logged).
// The multipliers age on the engine's fixed step, so they stand still while the engine is paused.
#include "engine/reactive/Reactive.h"
#include "engine/tasks/Tasks.h"
#include "framework/core/Manager.h"
#include "game/config/AnimationCurve.h"

#include <map>
#include <vector>

namespace game {

class MGameplayTime : public tessmark::Manager<MGameplayTime> {
public:
    struct MultiplierData {
        float SmoothedMultiplier = 1.0f;
        float Duration = 0.0f; // s left, the fading time included
    };

    static float DeltaTime();
    static float FixedDeltaTime();
    static float TimeScale() { return _timeScale; }

    // A wait of duration seconds of gameplay time, stepped each frame; it stands still while paused.
    static engine::Task<void> DelayInGameplayTime(float duration, engine::CancellationToken token = {});

    void SpeedUpForFixedTime(float speedMultiplier, float duration);
    void PauseTime() { _isPaused = true; }
    void ResumeTime() { _isPaused = false; }
    bool IsPaused() const { return _isPaused; }
    void ResetTimeScale();

    // The return to normal speed; set by the scene before the object is enabled.
    void SetExpire(AnimationCurve curve, float expireDuration);
    const std::map<float, MultiplierData>& ActiveMultipliers() const { return _multipliers; }

    engine::ReactiveCommand<> SpeedUpActivated;

protected:
    engine::Task<void> ManagerInitialization() override;
    void OnManagerDisable() override;

private:
    void FixedStep();

    static inline float _timeScale = 0.0f;
    bool _isPaused = false;
    // 2 s ease back to normal speed: long enough to feel the slow-down, short enough not to drag.
    AnimationCurve _multiplierExpireCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float _expireDuration = 2.0f;
    std::map<float, MultiplierData> _multipliers;
    std::vector<float> _expiredKeys;
};

} // namespace game
