#pragma once
// The player-loop hooks behind timers, intervals, Delay and the every-frame streams.
// One stream per loop timing (FixedUpdate, Update, LateUpdate) is hooked into the PlayerLoop the
// first time someone asks for it. PlayerLoop::Reset() forgets the hooks; the next request sees the
// new Generation(), ends every subscription made before the reset (their callbacks may point into
// a finished test) and hooks again.
#include "engine/core/PlayerLoop.h"
#include "engine/reactive/SubjectCore.h"
#include "engine/reactive/Unit.h"

namespace engine::detail {

class FrameScheduler {
public:
    // FixedUpdate, Update or LateUpdate; any other timing logs an error and answers Update's stream.
    static Ref<SubjectCore<Unit>> Stream(LoopTiming timing);
};

} // namespace engine::detail
