#pragma once
// The frame, in order:
//   1. time: deltas from the clock (clamped to Time::MaximumDeltaTime), frame count
//   2. EarlyUpdate callbacks (input is read here)
//   3. zero or more fixed steps: pending Start calls, FixedUpdate callbacks, then components' FixedUpdate
//   4. pending Start calls, Update callbacks (tasks and timers resume here), then components' Update
//   5. components' LateUpdate, then LateUpdate callbacks
//   6. Render callbacks
//   7. end of frame: deferred destruction, unloaded scenes dropped, EndOfFrame callbacks
// Callbacks run in the order they were added; one may remove itself or others while running.
// A frame with nothing to create or destroy allocates nothing.
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Component;
class Object;

enum class LoopTiming { EarlyUpdate, FixedUpdate, Update, LateUpdate, Render, EndOfFrame };

class PlayerLoop {
public:
    using Callback = std::function<void()>;

    // Runs one frame, reading real time from Time's clock.
    static void RunFrame();

    static int AddCallback(LoopTiming timing, Callback callback);
    static void RemoveCallback(int id);

    // Application events, sent to every running component.
    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    static void SendApplicationQuit();

    // Components that currently receive Update (for tests and diagnostics).
    static size_t UpdateCount();

    // Forgets callbacks and pending work and restarts time from the current clock (tests).
    // Modules that hook the loop lazily compare Generation() to know they must hook again.
    static void Reset();
    static uint64_t Generation();

private:
    friend class Component;
    friend class Object;

    static void Register(Component* component);
    static void Unregister(Component* component);
    static void ScheduleDestroy(Object* object);
};

} // namespace engine
