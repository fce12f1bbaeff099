#include "engine/reactive/CompositeDisposable.h"

#include <utility>

namespace engine {

CompositeDisposable::~CompositeDisposable() { Dispose(); }

CompositeDisposable::CompositeDisposable(CompositeDisposable&& other) noexcept
    : _items(std::move(other._items)), _disposed(other._disposed) {
    other._items.clear();
}

CompositeDisposable& CompositeDisposable::operator=(CompositeDisposable&& other) noexcept {
    if (this == &other) return *this;
    Dispose();
    _items = std::move(other._items);
    _disposed = other._disposed;
    other._items.clear();
    return *this;
}

void CompositeDisposable::Add(Disposable disposable) {
    if (_disposed) {
        disposable.Dispose();
        return;
    }
    if (disposable.IsDisposed()) return;
    // A long-lived bag whose subscriptions end elsewhere would otherwise only grow.
    if (_items.size() == _items.capacity() && !_items.empty())
        std::erase_if(_items, [](const Disposable& item) { return item.IsDisposed(); });
    _items.push_back(std::move(disposable));
}

void CompositeDisposable::Clear() {
    // Taken out first: ending a subscription may add to or clear this bag.
    std::vector<Disposable> items;
    items.swap(_items);
    for (Disposable& item : items) item.Dispose();
    // Keep the storage when nothing was added meanwhile, so a reused bag does not allocate again.
    if (_items.empty()) {
        items.clear();
        _items.swap(items);
    }
}

void CompositeDisposable::Dispose() {
    _disposed = true;
    Clear();
}

} // namespace engine
