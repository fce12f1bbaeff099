#include "engine/tasks/TaskScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/WaitAwaiter.h"

#include <algorithm>

namespace engine {
namespace {

// Room for the usual number of waiting coroutines, so early frames do not grow the lists.
constexpr size_t kInitialCapacity = 256;
// A coroutine that keeps waiting again while everything is being canceled would never let go.
constexpr int kMaxCancelRounds = 1000;

struct SchedulerState {
    std::vector<WaitAwaiter*> update;
    std::vector<WaitAwaiter*> fixed;
    // The list being resumed; waits added meanwhile go to update or fixed and run from the next tick.
    std::vector<WaitAwaiter*> running;
    std::vector<std::weak_ptr<detail::CancellationState>> watched;
    uint64_t generation = 0;
    bool cancelingAll = false;

    SchedulerState() {
        update.reserve(kInitialCapacity);
        fixed.reserve(kInitialCapacity);
        running.reserve(kInitialCapacity);
    }
    // At exit, waiting coroutines end canceled so their frames are freed, not leaked.
    ~SchedulerState() { TaskScheduler::CancelAll(); }
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

} // namespace

void TaskScheduler::EnsureHooked() {
    SchedulerState& state = State();
    const uint64_t generation = PlayerLoop::Generation();
    if (state.generation == generation) return;
    const bool leftovers = !state.update.empty() || !state.fixed.empty();
    state.generation = generation;
    PlayerLoop::AddCallback(LoopTiming::FixedUpdate, [] { RunFixedUpdate(); });
    PlayerLoop::AddCallback(LoopTiming::Update, [] { RunUpdate(); });
    // Waits from before a loop reset would never be resumed by the new loop: end them now.
    if (leftovers) CancelAll();
}

bool TaskScheduler::Add(WaitAwaiter* wait) {
    SchedulerState& state = State();
    EnsureHooked();
    if (state.cancelingAll) {
        wait->_outcome = WaitAwaiter::Outcome::Canceled;
        return false;
    }
    if (wait->_kind == WaitAwaiter::Kind::FixedStep) state.fixed.push_back(wait);
    else state.update.push_back(wait);
    return true;
}

void TaskScheduler::Watch(const std::shared_ptr<detail::CancellationState>& token) {
    EnsureHooked();
    State().watched.push_back(token);
}

size_t TaskScheduler::PendingCount() {
    const SchedulerState& state = State();
    return state.update.size() + state.fixed.size();
}

void TaskScheduler::RunList(std::vector<WaitAwaiter*>& list) {
    SchedulerState& state = State();
    state.running.swap(list);
    // Index loop: resumed coroutines only ever append to list, never to running.
    for (size_t i = 0; i < state.running.size(); ++i) {
        WaitAwaiter* wait = state.running[i];
        if (wait->Poll()) wait->_handle.resume();
        else list.push_back(wait);
    }
    state.running.clear();
}

void TaskScheduler::RunUpdate() {
    PollTokens();
    RunList(State().update);
}

void TaskScheduler::RunFixedUpdate() { RunList(State().fixed); }

void TaskScheduler::PollTokens() {
    SchedulerState& state = State();
    if (state.watched.empty()) return;
    // Cancel() runs callbacks that may watch new tokens: walk by index over what was there at the start.
    const size_t count = state.watched.size();
    bool dropped = false;
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::CancellationState> token = state.watched[i].lock();
        if (token && !token->Canceled && token->IsRequested()) token->Cancel();
        if (!token || token->Canceled) {
            state.watched[i].reset();
            dropped = true;
        }
    }
    if (dropped) std::erase_if(state.watched, [](const auto& weak) { return weak.expired(); });
}

void TaskScheduler::CancelAll() {
    SchedulerState& state = State();
    if (state.cancelingAll) return;
    state.cancelingAll = true;
    std::vector<WaitAwaiter*> batch;
    for (int round = 0; round < kMaxCancelRounds && (!state.update.empty() || !state.fixed.empty()); ++round) {
        batch.clear();
        batch.swap(state.update);
        batch.insert(batch.end(), state.fixed.begin(), state.fixed.end());
        state.fixed.clear();
        for (WaitAwaiter* wait : batch) {
            wait->_outcome = WaitAwaiter::Outcome::Canceled;
            wait->_handle.resume();
        }
    }
    if (!state.update.empty() || !state.fixed.empty())
        Log::Error(LogCategory{"TaskScheduler"}, "coroutines kept waiting while every wait was being canceled; they are dropped");
    state.update.clear();
    state.fixed.clear();
    state.cancelingAll = false;
}

} // namespace engine
