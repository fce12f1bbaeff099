#pragma once
// Short waits and 0-to-1 interpolations over a duration, stepped by the frames (or fixed steps).
// Every call only makes a Routine; nothing runs until the caller starts it (see Routine.h).
// Stepping, which callers rely on:
//  - the first step runs in the frame that starts the routine and already adds one increment, so
//    the first value is above 0; t is not clamped, so the step that passes 1 may pass e.g. 1.013
//    (or the curve's value there);
//  - the last call always passes exactly 1 (also through a curve), one step after t passed 1,
//    and onComplete follows in the same step;
//  - a delay's action runs in the first step that begins with the accumulated time at or above it.
// A duration or delay of 0 or less (or not a number) ends in the starting step: a delay calls its
// action, an interpolation passes 1 and calls onComplete, a ping-pong calls onComplete only.
// A time base outside TimeScaleType is logged and stepped as NORMAL. Callbacks run on the main
// thread; one that throws ends its routine at that step. No state of its own.
#include "framework/utilities/Routine.h"
#include "framework/utilities/TimeScaleType.h"

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

#include <functional>

namespace tessmark {

class CorCol {
public:
    using Action = std::function<void()>;
    using ValueUpdate = std::function<void(float)>;
    // An easing curve: maps progress to the value passed on.
    using Curve = std::function<float(float)>;

    static Routine DelayAction(float delay, Action action);
    // Without an action it only waits.
    static Routine DelayAction(float delay, TimeScaleType timeScaleType, Action action = {});
    // Calls action in the frame after the start, never in the starting frame.
    static Routine DelayByFrame(Action action);
    // For waiting inside another routine.
    static Routine Delay(float delay, TimeScaleType timeScaleType);

    static Routine LerpValue01(float duration, ValueUpdate valueUpdate, Action onComplete = {});
    static Routine LerpValue01(float duration, Curve curve, ValueUpdate valueUpdate, Action onComplete = {});
    static Routine LerpValue01(float duration, TimeScaleType timeScaleType, ValueUpdate valueUpdate, Action onComplete = {});
    static Routine LerpValue01(float duration, Curve curve, TimeScaleType timeScaleType, ValueUpdate valueUpdate,
                               Action onComplete = {});

    // Rises linearly from near 0 to 1 over the first half of duration and falls back over the second
    // (scaled frame time); ends with onComplete and no final value.
    static Routine LerpValuePingPong(float duration, ValueUpdate valueUpdate, Action onComplete = {});

private:
    static TimeScaleType Checked(TimeScaleType timeScaleType);
    static float Increment(TimeScaleType timeScaleType);
    static engine::Task<void> WaitStep(TimeScaleType timeScaleType, engine::CancellationToken token);

    static engine::Task<void> DelaySteps(float delay, TimeScaleType timeScaleType, Action action, engine::CancellationToken token);
    static engine::Task<void> FrameSteps(Action action, engine::CancellationToken token);
    static engine::Task<void> LerpSteps(float duration, Curve curve, TimeScaleType timeScaleType, ValueUpdate valueUpdate,
                                        Action onComplete, engine::CancellationToken token);
    static engine::Task<void> PingPongSteps(float duration, ValueUpdate valueUpdate, Action onComplete,
                                            engine::CancellationToken token);
};

} // namespace tessmark
