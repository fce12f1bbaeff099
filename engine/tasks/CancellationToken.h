#pragma once
// A read-only view of a cancellation request, handed down to every awaitable that should stop with it.
// A default token is never canceled. A token is canceled by its source's Cancel(), by a real-time
// deadline (CancelAfter) or by its owner object dying (Tasks::DestroyToken); the last two are seen
// at once by IsCancellationRequested() and fire Register callbacks at the next Update of the loop.
// Callbacks run on the loop thread, in registration order; a callback must not throw.
#include "engine/core/Handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct CancellationState {
    bool Canceled = false;
    double Deadline = 0.0; // real seconds; only read when HasDeadline
    bool HasDeadline = false;
    bool HasOwner = false;
    Handle<Object> Owner;
    std::vector<std::shared_ptr<CancellationState>> Parents;
    struct Entry {
        int Id;
        std::function<void()> Callback;
    };
    std::vector<Entry> Callbacks;
    int NextId = 1;

    // Also true when a deadline, an owner or a parent says so but nobody polled it yet.
    bool IsRequested() const;
    void Cancel();
};
} // namespace detail

// Ends a Register callback's subscription when disposed or destroyed.
class [[nodiscard]] CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, int id) : _state(std::move(state)), _id(id) {}
    ~CancellationRegistration() { Dispose(); }
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;

    void Dispose();

private:
    std::weak_ptr<detail::CancellationState> _state;
    int _id = 0;
};

class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

    // A token that is canceled already.
    static CancellationToken Canceled();

    bool IsCancellationRequested() const { return _state && _state->IsRequested(); }
    // False for the default token: nothing can ever cancel it.
    bool CanBeCanceled() const { return _state != nullptr; }
    void ThrowIfCancellationRequested() const;

    // Runs callback once when the token is canceled; at once if it is canceled already.
    CancellationRegistration Register(std::function<void()> callback) const;

    detail::CancellationState* State() const { return _state.get(); }

private:
    friend class CancellationTokenSource;
    std::shared_ptr<detail::CancellationState> _state;
};

} // namespace engine
