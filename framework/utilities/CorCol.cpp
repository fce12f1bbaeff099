/*
 * Turns durations and callbacks into routines that advance a progress value t once per step. The
 * public calls check their arguments, log what is missing and capture the rest by value; the
 * private step coroutines do the work when the routine runs, each with its own t. Increment and
 * WaitStep must be given the same time base, so that the amount added matches the kind of step
 * waited for.
 */
#include "framework/utilities/CorCol.h"

#include "engine/core/Time.h"
#include "engine/tasks/Tasks.h"
#include "framework/utilities/ArgumentError.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessmark {

namespace {
// A length the steps can divide by; 0, negatives and NaN end the routine at once instead of
// passing non-finite values or counting down for ever.
bool IsPositive(float seconds) { return seconds > 0.0f; }

// NaN has to end the loop too: it never compares as at or above 1, and adding to it leaves it NaN.
bool Done(float t) { return t >= 1.0f || std::isnan(t); }
} // namespace

TimeScaleType CorCol::Checked(TimeScaleType timeScaleType) {
    switch (timeScaleType) {
    case TimeScaleType::NORMAL:
    case TimeScaleType::UNSCALED:
    case TimeScaleType::FIXED:
    case TimeScaleType::FIXED_UNSCALED:
        return timeScaleType;
    }
    ArgumentError::OutOfRange("timeScaleType", static_cast<long long>(timeScaleType));
    return TimeScaleType::NORMAL;
}

float CorCol::Increment(TimeScaleType timeScaleType) {
    switch (timeScaleType) {
    case TimeScaleType::UNSCALED:
        return engine::Time::UnscaledDeltaTime();
    case TimeScaleType::FIXED:
        return engine::Time::FixedDeltaTime();
    case TimeScaleType::FIXED_UNSCALED:
        return engine::Time::FixedUnscaledDeltaTime();
    case TimeScaleType::NORMAL:
        break;
    }
    return engine::Time::DeltaTime();
}

engine::Task<void> CorCol::WaitStep(TimeScaleType timeScaleType, engine::CancellationToken token) {
    if (timeScaleType == TimeScaleType::FIXED || timeScaleType == TimeScaleType::FIXED_UNSCALED)
        co_await engine::Tasks::NextFixedUpdate(std::move(token));
    else
        co_await engine::Tasks::NextFrame(std::move(token));
}

Routine CorCol::DelayAction(float delay, Action action) {
    // Reported but not refused: the routine still waits for the delay and then calls nothing.
    if (!action) ArgumentError::Null("action");
    return DelayAction(delay, TimeScaleType::NORMAL, std::move(action));
}

Routine CorCol::DelayAction(float delay, TimeScaleType timeScaleType, Action action) {
    timeScaleType = Checked(timeScaleType);
    // Captures copies, so the routine does not depend on the caller's variables, and each run
    // starts again from the full delay.
    return Routine([=](engine::CancellationToken token) { return DelaySteps(delay, timeScaleType, action, std::move(token)); });
}

Routine CorCol::Delay(float delay, TimeScaleType timeScaleType) { return DelayAction(delay, timeScaleType, {}); }

Routine CorCol::DelayByFrame(Action action) {
    if (!action) ArgumentError::Null("action");
    return Routine([=](engine::CancellationToken token) { return FrameSteps(action, std::move(token)); });
}

Routine CorCol::LerpValue01(float duration, ValueUpdate valueUpdate, Action onComplete) {
    return LerpValue01(duration, Curve(), TimeScaleType::NORMAL, std::move(valueUpdate), std::move(onComplete));
}

Routine CorCol::LerpValue01(float duration, Curve curve, ValueUpdate valueUpdate, Action onComplete) {
    // A missing curve is logged and the progress is then passed on unchanged, as a linear run.
    if (!curve) ArgumentError::Null("curve");
    return LerpValue01(duration, std::move(curve), TimeScaleType::NORMAL, std::move(valueUpdate), std::move(onComplete));
}

Routine CorCol::LerpValue01(float duration, TimeScaleType timeScaleType, ValueUpdate valueUpdate, Action onComplete) {
    return LerpValue01(duration, Curve(), timeScaleType, std::move(valueUpdate), std::move(onComplete));
}

Routine CorCol::LerpValue01(float duration, Curve curve, TimeScaleType timeScaleType, ValueUpdate valueUpdate,
                            Action onComplete) {
    if (!valueUpdate) ArgumentError::Null("valueUpdate");
    timeScaleType = Checked(timeScaleType);
    return Routine([=](engine::CancellationToken token) {
        return LerpSteps(duration, curve, timeScaleType, valueUpdate, onComplete, std::move(token));
    });
}

Routine CorCol::LerpValuePingPong(float duration, ValueUpdate valueUpdate, Action onComplete) {
    if (!valueUpdate) ArgumentError::Null("valueUpdate");
    return Routine([=](engine::CancellationToken token) {
        return PingPongSteps(duration, valueUpdate, onComplete, std::move(token));
    });
}

engine::Task<void> CorCol::DelaySteps(float delay, TimeScaleType timeScaleType, Action action, engine::CancellationToken token) {
    if (IsPositive(delay)) {
        float t = 0.0f;
        // The wait comes after the addition: with a delay of 1 s and steps of 0.25 s, t reaches 1
        // in the fourth step and the action runs in the fifth.
        while (!Done(t)) {
            t += Increment(timeScaleType) / delay;
            co_await WaitStep(timeScaleType, token);
        }
    }
    if (action) action();
}

engine::Task<void> CorCol::FrameSteps(Action action, engine::CancellationToken token) {
    co_await engine::Tasks::NextFrame(std::move(token));
    if (action) action();
}

engine::Task<void> CorCol::LerpSteps(float duration, Curve curve, TimeScaleType timeScaleType, ValueUpdate valueUpdate,
                                     Action onComplete, engine::CancellationToken token) {
    if (IsPositive(duration)) {
        float t = 0.0f;
        // With a duration of 0.5 s and frames of 0.2 s the callback gets 0.4, 0.8 and 1.2, then 1
        // from the call after the loop.
        while (!Done(t)) {
            t += Increment(timeScaleType) / duration;
            if (valueUpdate) valueUpdate(curve ? curve(t) : t);
            // The token is copied, not moved, as the next pass needs it again.
            co_await WaitStep(timeScaleType, token);
        }
    }
    // Exactly 1, not the curve's value at 1: callers set their end state from it.
    if (valueUpdate) valueUpdate(1.0f);
    if (onComplete) onComplete();
}

engine::Task<void> CorCol::PingPongSteps(float duration, ValueUpdate valueUpdate, Action onComplete,
                                         engine::CancellationToken token) {
    if (IsPositive(duration)) {
        const float halfDuration = duration * 0.5f;
        float t = 0.0f;
        // t runs from 0 to 2, one unit per half. With a duration of 1 s and frames of 0.25 s it is
        // 0.5, 1, 1.5 and 2, and the callback gets 0.5, 1, 0.5 and 0.
        while (t < 2.0f) {
            t += engine::Time::DeltaTime() / halfDuration;
            // Wraps t into 0 to 2, so an overshoot begins a new rise: 2.2 becomes 0.2 and the last
            // value passed is 0.2.
            const float r = std::clamp(t - 2.0f * std::floor(t / 2.0f), 0.0f, 2.0f);
            if (valueUpdate) valueUpdate(1.0f - std::abs(r - 1.0f));
            co_await engine::Tasks::NextFrame(token);
        }
    }
    if (onComplete) onComplete();
}

} // namespace tessmark
