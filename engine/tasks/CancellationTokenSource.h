#pragma once
// Owns a cancellation request and hands out tokens for it. Cancel() runs the token's callbacks
// at once. Frame, delay and condition waits holding the token end with OperationCanceledError at
// their next resume point (the next Update or fixed step); waits on other tasks (WhenAny,
// WithCancellation, a token-taking WhenAll) end inside Cancel(). CancelAfter counts REAL time, so a
// time-out runs on while the game is paused, and a test passes it with TestApp::AdvanceRealTime.
// Destroying a source does not cancel it. Do not cancel from inside a token callback of the same source.
#include "engine/tasks/CancellationToken.h"

#include <initializer_list>
#include <vector>

namespace engine {

class CancellationTokenSource {
public:
    CancellationTokenSource();
    ~CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    // A source that is canceled when any of the parents is (and can still be canceled by itself).
    static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> parents);
    static CancellationTokenSource CreateLinked(const std::vector<CancellationToken>& parents);

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state && _state->IsRequested(); }

    void Cancel();
    // Cancels once this many real seconds have passed; 0 or less cancels now. A later call replaces the deadline.
    void CancelAfter(double seconds);

private:
    std::shared_ptr<detail::CancellationState> _state;
    std::vector<CancellationRegistration> _links;
};

} // namespace engine
