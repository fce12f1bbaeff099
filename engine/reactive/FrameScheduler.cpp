/*
 * Keeps one lazily hooked stream per loop timing and drops them all when the loop's generation
 * changes. A request first compares generations, then finds its slot, then hooks the slot if it is
 * empty.
 */
#include "engine/reactive/FrameScheduler.h"

#include "engine/core/Log.h"

#include <array>

namespace engine::detail {
namespace {

constexpr LogCategory kLog{"Reactive"};

struct Hook {
    Ref<SubjectCore<Unit>> Stream;
    int CallbackId = 0;
};

struct SchedulerState {
    std::array<Hook, 3> Hooks; // FixedUpdate, Update, LateUpdate
    uint64_t Generation = 0;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

size_t SlotOf(LoopTiming timing) {
    switch (timing) {
    case LoopTiming::FixedUpdate: return 0;
    case LoopTiming::Update: return 1;
    case LoopTiming::LateUpdate: return 2;
    default: break;
    }
    Log::Error(kLog, "frame streams exist for FixedUpdate, Update and LateUpdate only; using Update");
    return 1;
}

// Indexed by slot, so the order must match SlotOf.
constexpr std::array<LoopTiming, 3> kTimings = {LoopTiming::FixedUpdate, LoopTiming::Update, LoopTiming::LateUpdate};

} // namespace

Ref<SubjectCore<Unit>> FrameScheduler::Stream(LoopTiming timing) {
    SchedulerState& state = State();
    if (state.Generation != PlayerLoop::Generation()) {
        // The loop forgot our callbacks; what was subscribed before belongs to the old run.
        state.Generation = PlayerLoop::Generation();
        for (Hook& hook : state.Hooks) {
            // Subscribers may hold their own references to the stream, so resetting ours alone
            // would not end them.
            if (hook.Stream) hook.Stream->Kill();
            hook.Stream.Reset();
            hook.CallbackId = 0;
        }
    }
    const size_t slot = SlotOf(timing);
    Hook& hook = state.Hooks[slot];
    if (!hook.Stream) {
        hook.Stream = Ref<SubjectCore<Unit>>(new SubjectCore<Unit>());
        // The callback holds a plain pointer. The Ref in hook.Stream keeps it valid and is
        // released only after the loop has forgotten the callback.
        SubjectCore<Unit>* stream = hook.Stream.Get();
        hook.CallbackId = PlayerLoop::AddCallback(kTimings[slot], [stream] { stream->Notify(Unit{}); });
    }
    return hook.Stream;
}

} // namespace engine::detail
