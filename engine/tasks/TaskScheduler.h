#pragma once
// Resumes waiting coroutines from the player loop: Update waits at the loop's Update callbacks,
// fixed-step waits at its FixedUpdate callbacks. It hooks the loop the first time something waits and
// hooks again after PlayerLoop::Reset (a new Generation()); waits left from before the reset end canceled.
// Waits are kept in lists the scheduler owns and swaps while it resumes, so a resumed coroutine may
// wait again or finish other tasks. It also polls tokens with a real-time deadline or an owner, so
// their callbacks fire. A frame with nothing waiting allocates nothing. Loop thread only.
#include <memory>
#include <vector>

namespace engine {

class WaitAwaiter;
namespace detail {
struct CancellationState;
}

class TaskScheduler {
public:
    // False while every wait is being canceled: the caller must not suspend then.
    static bool Add(WaitAwaiter* wait);
    // Tokens whose deadline or owner must be checked each frame.
    static void Watch(const std::shared_ptr<detail::CancellationState>& state);

    // Waiting coroutines, for tests and diagnostics.
    static size_t PendingCount();
    // Ends every wait canceled, also those started meanwhile (app shutdown and loop resets).
    static void CancelAll();

private:
    static void EnsureHooked();
    static void RunUpdate();
    static void RunFixedUpdate();
    static void RunList(std::vector<WaitAwaiter*>& list);
    static void PollTokens();
};

} // namespace engine
