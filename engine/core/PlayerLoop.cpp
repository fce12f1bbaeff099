/*
 * Runs a frame: it advances Time, catches up on fixed steps, then calls Start, Update and
 * LateUpdate with the timed callbacks between them, and destroys queued objects before EndOfFrame.
 * Register puts a component into the lists and Unregister takes it out; the component stores its
 * own positions, so removal needs no search. Since the code being called may add or remove
 * entries, a removal leaves a nullptr or a mark, and the gaps are closed after the pass. The
 * shared LoopState has no lock, so calls belong on one thread.
 */
#include "engine/core/PlayerLoop.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <array>
#include <deque>
#include <utility>

namespace engine {
namespace {

// Size of the arrays indexed by LoopTiming; a new timing must raise it.
constexpr size_t kTimingCount = 6;

struct CallbackEntry {
    int id;
    PlayerLoop::Callback callback;
    // Removal only marks the entry: the callback may be the one running right now.
    bool removed = false;
};

struct LoopState {
    // A deque keeps a running callback in place when another one is added meanwhile.
    std::array<std::deque<CallbackEntry>, kTimingCount> callbacks;
    // Tells RunCallbacks that a timing has marked entries, so passes without removals skip the
    // clean-up.
    std::array<bool, kTimingCount> callbackHoles{};
    int nextCallbackId = 1;
    // Update, FixedUpdate and LateUpdate lists; removed components leave nullptr until compaction.
    std::array<std::vector<Component*>, 3> lists;
    std::array<bool, 3> listHoles{};
    // Components waiting for Start. RunStarts swaps this list with startBatch, and a component's
    // _startIndex is its position in whichever of the two holds it.
    std::vector<Component*> pendingStart;
    std::vector<Component*> startBatch;
    // Handles, not raw pointers: a queued object may die earlier, for instance together with its
    // parent.
    std::vector<Handle<Object>> pendingDestroy;
    std::vector<Handle<Object>> destroyBatch;
    double lastRealtime = 0.0;
    bool started = false;
    // Scaled time not yet used up by fixed steps; the remainder carries over to the next frame.
    double fixedAccumulator = 0.0;
    uint64_t generation = 1;
};

LoopState& State() {
    static LoopState state;
    return state;
}

void RunCallbacks(LoopTiming timing) {
    LoopState& state = State();
    auto& list = state.callbacks[static_cast<size_t>(timing)];
    // Index loop up to the size at the start: callbacks added now run from the next pass.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        if (!list[i].removed) list[i].callback();
    }
    if (state.callbackHoles[static_cast<size_t>(timing)]) {
        std::erase_if(list, [](const CallbackEntry& entry) { return entry.removed; });
        state.callbackHoles[static_cast<size_t>(timing)] = false;
    }
}

} // namespace

struct PlayerLoopAccess {
// Closes the gaps and keeps the order: [A, null, B] becomes [A, B], and B's _loopIndex changes
// from 2 to 1. Without that update Unregister would clear the wrong entry.
static void Compact(size_t slot) {
    LoopState& state = State();
    if (!state.listHoles[slot]) return;
    auto& list = state.lists[slot];
    size_t write = 0;
    for (size_t read = 0; read < list.size(); ++read) {
        Component* component = list[read];
        if (component == nullptr) continue;
        list[write] = component;
        component->_loopIndex[slot] = static_cast<int>(write);
        ++write;
    }
    list.resize(write);
    state.listHoles[slot] = false;
}

    static void RunStarts() {
        LoopState& state = State();
        if (state.pendingStart.empty()) return;
        // After the swap, components registered from within a Start go into the other list and
        // wait for the next RunStarts, so the batch does not grow while it is walked.
        state.startBatch.swap(state.pendingStart);
        for (Component* component : state.startBatch) {
            if (component == nullptr) continue;
            // Reset before the checks below, so that Register can queue a component again if it is
            // skipped here.
            component->_startIndex = -1;
            if (component->_started) continue;
            if (!component->_running) continue; // disabled again: it starts when next enabled
            // Set before the call: if Start disables and re-enables its own component, Register
            // sees the flag and does not queue a second Start.
            component->_started = true;
            component->Start();
        }
        state.startBatch.clear();
    }

    // One list's callbacks. The slot is a template argument, so each loop calls one virtual
    // function with no switch, and the components a few places ahead are fetched while the current
    // one runs: they sit wherever their objects were allocated, and the call needs each one's first
    // cache lines (its vtable pointer, the flags read here).
    template <size_t slot>
    static void RunList() {
        LoopState& state = State();
        auto& list = state.lists[slot];
        // Components registered during the pass lie beyond this count and wait for the next one.
        // Access is by index because push_back may move the vector's storage.
        const size_t count = list.size();
        constexpr size_t kAhead = 16;
        for (size_t i = 0; i < count; ++i) {
            if (i + kAhead < count) {
                if (const char* ahead = reinterpret_cast<const char*>(list[i + kAhead])) {
                    __builtin_prefetch(ahead);
                    __builtin_prefetch(ahead + 64);
                }
            }
            Component* component = list[i];
            // A component registered after the last RunStarts, say by an Update callback, is
            // already in the list but must not be updated before its Start.
            if (component == nullptr || !component->_started) continue;
            if constexpr (slot == Component::kUpdate) component->Update();
            else if constexpr (slot == Component::kFixedUpdate) component->FixedUpdate();
            else component->LateUpdate();
            // The base callback clears the flag: this type does not use the callback, stop calling it.
            if (!component->_overrides[slot] && list[i] == component) {
                // Register tests the same flag, so enabling the component again does not bring it
                // back into this list.
                list[i] = nullptr;
                component->_loopIndex[slot] = -1;
                state.listHoles[slot] = true;
            }
        }
        Compact(slot);
    }
};

// Safe to repeat: a slot with an index of 0 or more is already listed, and a component that has
// started or is queued is not queued for Start again.
void PlayerLoop::Register(Component* component) {
    LoopState& state = State();
    for (size_t slot = 0; slot < 3; ++slot) {
        if (!component->_overrides[slot] || component->_loopIndex[slot] >= 0) continue;
        component->_loopIndex[slot] = static_cast<int>(state.lists[slot].size());
        state.lists[slot].push_back(component);
    }
    if (!component->_started && component->_startIndex < 0) {
        component->_startIndex = static_cast<int>(state.pendingStart.size());
        state.pendingStart.push_back(component);
    }
}

void PlayerLoop::Unregister(Component* component) {
    LoopState& state = State();
    for (size_t slot = 0; slot < 3; ++slot) {
        int index = component->_loopIndex[slot];
        if (index < 0) continue;
        // Cleared, not erased: erasing would shift the later entries, making their stored indices
        // wrong and a running RunList skip one.
        state.lists[slot][static_cast<size_t>(index)] = nullptr;
        component->_loopIndex[slot] = -1;
        state.listHoles[slot] = true;
    }
    if (component->_startIndex >= 0) {
        // The start list is swapped while it runs; clear whichever holds this component.
        auto clearIn = [component](std::vector<Component*>& list) {
            // The index may also be valid in the list that does not hold this component, where it
            // belongs to another one; the pointer comparison tells them apart.
            size_t index = static_cast<size_t>(component->_startIndex);
            if (index < list.size() && list[index] == component) list[index] = nullptr;
        };
        clearIn(state.pendingStart);
        clearIn(state.startBatch);
        component->_startIndex = -1;
    }
}

void PlayerLoop::ScheduleDestroy(Object* object) { State().pendingDestroy.emplace_back(object); }

int PlayerLoop::AddCallback(LoopTiming timing, Callback callback) {
    LoopState& state = State();
    int id = state.nextCallbackId++;
    state.callbacks[static_cast<size_t>(timing)].push_back({id, std::move(callback), false});
    return id;
}

// Ids are unique across timings, so the search ends at the first match. The entry itself goes at
// the end of its timing's next pass; an unknown id does nothing.
void PlayerLoop::RemoveCallback(int id) {
    LoopState& state = State();
    for (size_t timing = 0; timing < kTimingCount; ++timing) {
        for (auto& entry : state.callbacks[timing]) {
            if (entry.id != id || entry.removed) continue;
            entry.removed = true;
            state.callbackHoles[timing] = true;
            return;
        }
    }
}

void PlayerLoop::RunFrame() {
    LoopState& state = State();
    double now = Time::Clock().RealtimeSeconds();
    // Makes the first frame's delta 0 instead of the clock's whole reading.
    if (!state.started) {
        state.started = true;
        state.lastRealtime = now;
    }
    double realDelta = now - state.lastRealtime;
    state.lastRealtime = now;
    if (realDelta < 0.0) realDelta = 0.0;
    float unscaled = static_cast<float>(realDelta);
    // A long stall counts as _maximumDeltaTime at most, which also limits the fixed steps to catch
    // up on. The time totals below add this capped value, so they can fall behind the real clock.
    if (unscaled > Time::_maximumDeltaTime) unscaled = Time::_maximumDeltaTime;

    Time::_frameCount += 1;
    Time::_unscaledDeltaTime = unscaled;
    Time::_deltaTime = unscaled * Time::_timeScale;
    Time::_unscaledTime += unscaled;
    Time::_time += Time::_deltaTime;

    RunCallbacks(LoopTiming::EarlyUpdate);

    // Fixed steps consume scaled time, so a time scale of 0 stops them.
    state.fixedAccumulator += Time::_deltaTime;
    const double fixedStep = Time::_fixedDeltaTime;
    // One fixed step measured in unscaled time: a step of 0.02 at time scale 0.5 gives 0.04. The
    // test avoids dividing by 0.
    Time::_fixedUnscaledDeltaTime = Time::_timeScale > 0.0f ? Time::_fixedDeltaTime / Time::_timeScale : 0.0f;
    // With a step of 0.02 and 0.05 accumulated, this runs twice and leaves 0.01. A step of 0 would
    // never use up the time, hence the second condition.
    while (state.fixedAccumulator >= fixedStep && fixedStep > 0.0) {
        state.fixedAccumulator -= fixedStep;
        Time::_fixedTime += fixedStep;
        Time::_inFixedStep = true;
        // Run in each step, so that a component created in one step gets its Start before the next
        // step's FixedUpdate.
        PlayerLoopAccess::RunStarts();
        RunCallbacks(LoopTiming::FixedUpdate);
        PlayerLoopAccess::RunList<Component::kFixedUpdate>();
        Time::_inFixedStep = false;
    }

    PlayerLoopAccess::RunStarts();
    RunCallbacks(LoopTiming::Update);
    PlayerLoopAccess::RunList<Component::kUpdate>();

    // No RunStarts comes between Update and LateUpdate, so a component added during Update gets
    // its first LateUpdate in the next frame.
    PlayerLoopAccess::RunList<Component::kLateUpdate>();
    RunCallbacks(LoopTiming::LateUpdate);

    RunCallbacks(LoopTiming::Render);

    // Destruction may schedule more destruction (OnDestroy of one object destroying another).
    while (!state.pendingDestroy.empty()) {
        // Destroy calls made while this batch runs fill the emptied pendingDestroy, and the outer
        // loop handles them within the same frame.
        state.destroyBatch.swap(state.pendingDestroy);
        for (auto& handle : state.destroyBatch)
            if (Object* object = handle.Get()) object->DestroyNow();
        state.destroyBatch.clear();
    }
    SceneManager::CollectUnloaded();
    RunCallbacks(LoopTiming::EndOfFrame);
}

namespace {
// Collects first and visits afterwards, so a callback may change the hierarchy. The handles skip
// components destroyed on the way, but activity is tested only while collecting: one disabled by
// an earlier callback is still visited.
template <class F>
void ForEachRunningComponent(F&& visit) {
    std::vector<Handle<Component>> running;
    SceneManager::ForEachScene([&](Scene& scene) {
        for (GameObject* root : scene.GetRootGameObjects()) {
            std::vector<Component*> all;
            root->GetComponentsInChildren<Component>(all, false);
            for (Component* component : all)
                if (component->IsActiveAndEnabled()) running.emplace_back(component);
        }
    });
    for (auto& handle : running)
        if (Component* component = handle.Get()) visit(component);
}
} // namespace

void PlayerLoop::SendApplicationPause(bool paused) {
    ForEachRunningComponent([paused](Component* component) { component->OnApplicationPause(paused); });
}

void PlayerLoop::SendApplicationFocus(bool focused) {
    ForEachRunningComponent([focused](Component* component) { component->OnApplicationFocus(focused); });
}

void PlayerLoop::SendApplicationQuit() {
    ForEachRunningComponent([](Component* component) { component->OnApplicationQuit(); });
}

// Skips the gaps but includes components still waiting for their Start.
size_t PlayerLoop::UpdateCount() {
    size_t count = 0;
    for (Component* component : State().lists[Component::kUpdate])
        if (component != nullptr) ++count;
    return count;
}

uint64_t PlayerLoop::Generation() { return State().generation; }

// Drops callbacks and queued destruction but leaves the component lists, which Unregister empties.
// nextCallbackId keeps counting, so an id from before cannot remove a newer callback. Call it
// outside the timed callbacks, since clearing destroys the one running.
void PlayerLoop::Reset() {
    LoopState& state = State();
    ++state.generation;
    for (auto& list : state.callbacks) list.clear();
    state.callbackHoles = {};
    state.pendingDestroy.clear();
    state.started = true;
    // Taken afresh so that time spent before the reset does not enter the next frame's delta.
    state.lastRealtime = Time::Clock().RealtimeSeconds();
    state.fixedAccumulator = 0.0;
}

} // namespace engine
