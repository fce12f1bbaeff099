#pragma once
// A bag of subscriptions that end together.
// Clear() ends everything in it and leaves the bag ready for reuse; Dispose() ends everything and
// also ends whatever is added later; the destructor disposes. A subscription may sit in several
// bags: the first bag to clear it ends it, the others only drop their handle when they clear.
// Adding or clearing from inside a callback that a Clear() is running is safe.
#include "engine/reactive/Disposable.h"

#include <vector>

namespace engine {

class CompositeDisposable {
public:
    CompositeDisposable() = default;
    ~CompositeDisposable();
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    CompositeDisposable(CompositeDisposable&& other) noexcept;
    CompositeDisposable& operator=(CompositeDisposable&& other) noexcept;

    void Add(Disposable disposable);
    void Clear();
    void Dispose();

    bool IsDisposed() const { return _disposed; }
    // Handles held, including ones already ended elsewhere and not yet dropped.
    size_t Count() const { return _items.size(); }

private:
    std::vector<Disposable> _items;
    bool _disposed = false;
};

} // namespace engine
