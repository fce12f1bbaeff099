/*
 * Computes one static time scale on the engine's fixed update and multiplies the engine's unscaled
 * steps by it. Speed-up requests only file an entry in a map keyed by factor; the fixed step ages
 * the entries, fades the ones near their end and multiplies what remains into the scale. Pausing
 * works the same way, as a flag that the next fixed step reads, while a reset writes the scale at
 * once.
 */
#include "game/core/MGameplayTime.h"

#include "engine/core/Time.h"
#include "game/core/Events.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

float MGameplayTime::DeltaTime() { return engine::Time::UnscaledDeltaTime() * _timeScale; }
float MGameplayTime::FixedDeltaTime() { return engine::Time::FixedUnscaledDeltaTime() * _timeScale; }

engine::Task<void> MGameplayTime::DelayInGameplayTime(float duration, engine::CancellationToken token) {
    // The frame in which the wait begins is not counted; adding up starts with the next one.
    co_await engine::Tasks::NextFrame(token);
    float total = 0.0f;
    while (true) {
        total += DeltaTime();
        // The comparison is strict, so a wait of 0 still needs a frame with a positive gameplay
        // step and does not end while the scale is 0.
        if (total > duration) co_return;
        co_await engine::Tasks::NextFrame(token);
    }
}

void MGameplayTime::SetExpire(AnimationCurve curve, float expireDuration) {
    _multiplierExpireCurve = std::move(curve);
    // With 0 here the fading branch of FixedStep is never entered, because an entry at or below 0
    // has already expired, so nothing is divided by 0.
    _expireDuration = std::max(0.0f, expireDuration);
}

engine::Task<void> MGameplayTime::ManagerInitialization() {
    _isPaused = false;
    ResetTimeScale();
    engine::Observable<int64_t>::EveryFixedUpdate().Subscribe([this] { FixedStep(); }).AddTo(LifetimeDisposables);
    Events::ContinentGameplayStarted().Subscribe([this] { ResetTimeScale(); }).AddTo(LifetimeDisposables);
    Events::ContinentGameplayFinished().Subscribe([this] { ResetTimeScale(); }).AddTo(LifetimeDisposables);
    return engine::Tasks::CompletedTask();
}

void MGameplayTime::OnManagerDisable() { _timeScale = 0.0f; }

void MGameplayTime::ResetTimeScale() {
    _isPaused = false;
    _multipliers.clear();
    _timeScale = 1.0f;
}

void MGameplayTime::SpeedUpForFixedTime(float speedMultiplier, float duration) {
    // A factor that is not a number would break the ordering of the multipliers' map, and an
    // endless or negative one would stop or reverse the world: such a request is refused.
    if (!std::isfinite(speedMultiplier) || speedMultiplier <= 0.0f || !std::isfinite(duration)) {
        LogError(fmt::format("SpeedUpForFixedTime({}, {}) refused: the factor must be a positive number and the "
                             "duration finite",
                             speedMultiplier, duration));
        return;
    }
    // Listeners run before the entry is filed, so ActiveMultipliers does not yet show a new factor
    // to them.
    SpeedUpActivated.Execute();
    const float total = _expireDuration + duration;
    // An entry already filed under this factor is left untouched here. With a 2 s fade, asking for
    // 5 s files 7 s; once 3 s are left, asking for 0.5 s (2.5 s in total) changes nothing, while
    // asking for 3 s raises it to 5 s.
    auto [entry, added] = _multipliers.try_emplace(speedMultiplier, MultiplierData{speedMultiplier, total});
    if (!added && total > entry->second.Duration) entry->second.Duration = total;
}

void MGameplayTime::FixedStep() {
    const float step = engine::Time::FixedDeltaTime();
    _expiredKeys.clear();
    for (auto& [multiplier, data] : _multipliers) {
        data.Duration -= step;
        if (data.Duration <= 0.0f) {
            // Erasing the current entry would invalidate the iterator of this loop, so its key is
            // noted and erased afterwards.
            _expiredKeys.push_back(multiplier);
        } else if (data.Duration <= _expireDuration) {
            // The curve is read from 0 at the start of the fade to 1 at its end. With 1 s left of
            // 2 it is read at 0.5; a progress of 0.5 turns a factor of 3 into 3 + (1 - 3) * 0.5 =
            // 2.
            const float progress = std::clamp(_multiplierExpireCurve.Evaluate(1.0f - data.Duration / _expireDuration), 0.0f, 1.0f);
            data.SmoothedMultiplier = multiplier + (1.0f - multiplier) * progress;
        } else {
            data.SmoothedMultiplier = multiplier;
        }
    }
    for (float key : _expiredKeys) _multipliers.erase(key);

    // Checked after the ageing above, so speed-ups keep running out during a gameplay pause.
    if (_isPaused) {
        _timeScale = 0.0f;
        return;
    }
    float scale = 1.0f;
    for (const auto& [multiplier, data] : _multipliers) scale *= data.SmoothedMultiplier;
    _timeScale = scale;
}

} // namespace game
