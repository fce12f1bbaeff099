#pragma once
// Disposable: the handle of one subscription (or any other thing that ends).
// It is a shared handle: copies name the same subscription, and Dispose() through any copy ends it
// once (later calls do nothing). Dropping a handle does NOT end the subscription; a subscription
// lasts until it is disposed, its bag clears it, it completes, or its source dies. Keep the handle,
// or put it in a CompositeDisposable with AddTo, when the subscriber can die before the source.
// An empty (default) handle counts as already disposed. Single-threaded.
#include "engine/reactive/RefCounted.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class CompositeDisposable;

namespace detail {

// One subscription. Derived nodes say in OnDispose how they end (leave their source, stop a timer).
class SubscriptionNode : public RefCounted {
public:
    void Dispose() {
        if (_disposed) return;
        _disposed = true;
        OnDispose();
    }
    bool IsDisposed() const { return _disposed; }

protected:
    virtual void OnDispose() = 0;
    // For sources that end a subscription themselves (completion, the source dying).
    void MarkDisposed() { _disposed = true; }

private:
    bool _disposed = false;
};

} // namespace detail

class Disposable {
public:
    Disposable() = default;
    explicit Disposable(detail::Ref<detail::SubscriptionNode> node) : _node(std::move(node)) {}

    // Runs onDispose once, on the first Dispose().
    static Disposable Create(std::function<void()> onDispose);
    // One handle that ends all of these together.
    static Disposable Combine(std::vector<Disposable> parts);

    void Dispose() {
        if (_node) _node->Dispose();
    }
    bool IsDisposed() const { return !_node || _node->IsDisposed(); }
    // True only for the empty (default) handle, which names no subscription at all.
    bool IsEmpty() const { return !_node; }

    // Puts this subscription into the bag and answers it again, so a chain can end with .AddTo(bag).
    Disposable AddTo(CompositeDisposable& bag) const;

private:
    detail::Ref<detail::SubscriptionNode> _node;
};

} // namespace engine
