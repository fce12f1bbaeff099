#pragma once
// An ordered list of callbacks that may be added to or removed from while it is being invoked:
// a removed entry is skipped at once, an added one first runs at the next Invoke.
// Ids are never reused, so removing twice or removing an unknown id is harmless.
// Not thread-safe. Invoking allocates nothing; adding allocates one entry.
// Why not a reactive Subject: this is the listener list of the input and UI components themselves
// (Button::OnClick, EventTrigger entries, Input::DebugKeyPressed), the place events are raised.
// Event-trigger handlers take PointerEventData by mutable reference (a handler marks it used), which
// a Subject's const values cannot carry, and a listener is added and removed by id like an engine
// event. Game and framework code do not subscribe here directly: they take the reactive stream built
// on it (IObservableExtension::OnClickAsObservable and its throttled form), so button and input
// events reach the game one way.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    int Add(Callback callback) {
        int id = ++_lastId;
        _entries.push_back(std::make_shared<Entry>(Entry{id, std::move(callback)}));
        return id;
    }

    void Remove(int id) {
        for (size_t i = 0; i < _entries.size(); ++i) {
            if (_entries[i]->Id != id) continue;
            if (_invoking > 0) {
                _entries[i]->Id = 0; // dropped when the outermost Invoke ends
                _hasRemoved = true;
            } else {
                _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return;
        }
    }

    void Clear() {
        if (_invoking > 0) {
            for (auto& entry : _entries) entry->Id = 0;
            _hasRemoved = true;
        } else {
            _entries.clear();
        }
    }

    void Invoke(Args... args) {
        ++_invoking;
        size_t count = _entries.size();
        for (size_t i = 0; i < count && i < _entries.size(); ++i) {
            // Holding the entry keeps the callable alive and in place while it runs, even when it
            // adds entries (the vector may move) or removes itself.
            std::shared_ptr<Entry> entry = _entries[i];
            if (entry->Id != 0 && entry->Fn) entry->Fn(args...);
        }
        if (--_invoking == 0 && _hasRemoved) {
            std::erase_if(_entries, [](const std::shared_ptr<Entry>& entry) { return entry->Id == 0; });
            _hasRemoved = false;
        }
    }

    size_t Count() const {
        size_t live = 0;
        for (const auto& entry : _entries)
            if (entry->Id != 0) ++live;
        return live;
    }

private:
    struct Entry {
        int Id;
        Callback Fn;
    };
    std::vector<std::shared_ptr<Entry>> _entries;
    int _lastId = 0;
    int _invoking = 0;
    bool _hasRemoved = false;
};

} // namespace engine
