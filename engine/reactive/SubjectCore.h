#pragma once
// The observer list behind Subject, ReactiveProperty, ReactiveCommand and the frame streams.
// Observers are called in subscription order. A notification walks the slots by index up to the
// count it started with, so observers added meanwhile are first called by the next notification.
// An observer disposed during a notification keeps its slot (and its callbacks) until the outermost
// notification ends, and is never called again. The core is counted, so it outlives an owner that
// is destroyed from inside one of its own callbacks.
#include "engine/reactive/Disposable.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine::detail {

// What an Observable hands subscribers to: something that can be subscribed to.
template <class T>
class Source : public RefCounted {
public:
    virtual Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted) = 0;
};

template <class T>
class SubjectCore;

template <class T>
class ObserverNode final : public SubscriptionNode {
public:
    std::function<void(const T&)> OnNext;
    std::function<void()> OnCompleted;

private:
    friend class SubjectCore<T>;

    void OnDispose() override {
        if (_source != nullptr) _source->Remove(this);
    }
    void ReleaseCallbacks() {
        // Swap into locals first: destroying a capture may end other subscriptions of this source.
        std::function<void(const T&)> onNext;
        std::function<void()> onCompleted;
        onNext.swap(OnNext);
        onCompleted.swap(OnCompleted);
    }

    SubjectCore<T>* _source = nullptr;
    ObserverNode* _nextDetached = nullptr;
    size_t _index = 0;
};

template <class T>
class SubjectCore : public Source<T> {
public:
    enum class State { Active, Completed, Dead };

    // No pass can be running here: every pass holds a reference.
    ~SubjectCore() override {
        _state = State::Dead;
        MarkAllDisposed();
        Compact();
    }

    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted) override {
        if (_state == State::Completed) {
            if (onCompleted) onCompleted();
            return {};
        }
        if (_state == State::Dead) return {};
        return Disposable(Ref<SubscriptionNode>(AddObserver(std::move(onNext), std::move(onCompleted))));
    }

    // Adds an observer and answers it; the caller wraps it in a Disposable.
    ObserverNode<T>* AddObserver(std::function<void(const T&)> onNext, std::function<void()> onCompleted) {
        if (_holes != 0 && _holes * 2 > _observers.size() && _depth == 0) Compact();
        auto* node = new ObserverNode<T>();
        node->OnNext = onNext ? std::move(onNext) : [](const T&) {};
        node->OnCompleted = std::move(onCompleted);
        node->_source = this;
        node->_index = _observers.size();
        node->AddRef(); // the slot's reference
        _observers.push_back(node);
        return node;
    }

    // Calls every live observer. With stopWhenNewer, a value sent from inside a callback ends this
    // pass: the newer value has already reached everyone, and nobody should see the older one after it.
    void Notify(const T& value, bool stopWhenNewer = false) {
        if (_observers.empty() || _state != State::Active) return;
        Ref<SubjectCore> keepAlive(this);
        const uint64_t serial = ++_serial;
        ++_depth;
        const size_t count = _observers.size();
        for (size_t i = 0; i < count && i < _observers.size(); ++i) {
            ObserverNode<T>* node = _observers[i];
            if (node == nullptr || node->IsDisposed()) continue;
            node->OnNext(value);
            if (stopWhenNewer && _serial != serial) break;
        }
        EndPass();
    }

    // Sends the value to one observer that was just added (a property's current value).
    void NotifyOne(ObserverNode<T>* node, const T& value) {
        Ref<SubjectCore> keepAlive(this);
        ++_depth;
        if (!node->IsDisposed()) node->OnNext(value);
        EndPass();
    }

    void Complete() {
        if (_state != State::Active) return;
        _state = State::Completed;
        Ref<SubjectCore> keepAlive(this);
        ++_depth;
        const size_t count = _observers.size();
        for (size_t i = 0; i < count && i < _observers.size(); ++i) {
            ObserverNode<T>* node = _observers[i];
            if (node == nullptr || node->IsDisposed()) continue;
            node->MarkDisposed();
            ++_holes;
            if (node->OnCompleted) node->OnCompleted();
        }
        MarkAllDisposed();
        EndPass();
    }

    // The owner is gone: every subscription ends without another call.
    void Kill() {
        if (_state == State::Dead) return;
        _state = State::Dead;
        Ref<SubjectCore> keepAlive(this);
        MarkAllDisposed();
        if (_depth == 0) Compact();
    }

    State GetState() const { return _state; }
    size_t ObserverCount() const { return _observers.size() - _holes; }

private:
    friend class ObserverNode<T>;

    void Remove(ObserverNode<T>* node) {
        ++_holes;
        if (_depth > 0) return; // the slot is dropped when the outermost pass ends
        _observers[node->_index] = nullptr;
        while (!_observers.empty() && _observers.back() == nullptr) {
            _observers.pop_back();
            --_holes;
        }
        Detach(node);
    }

    void MarkAllDisposed() {
        for (ObserverNode<T>* node : _observers) {
            if (node == nullptr || node->IsDisposed()) continue;
            node->MarkDisposed();
            ++_holes;
        }
    }

    void EndPass() {
        if (--_depth == 0 && _holes != 0) Compact();
    }

    void Compact() {
        // First make the list whole, then let go of the dropped nodes: releasing their callbacks
        // may dispose other observers of this core, which must find the list consistent.
        ObserverNode<T>* detached = nullptr;
        size_t write = 0;
        for (size_t read = 0; read < _observers.size(); ++read) {
            ObserverNode<T>* node = _observers[read];
            if (node == nullptr) continue;
            if (node->IsDisposed()) {
                node->_source = nullptr;
                node->_nextDetached = detached;
                detached = node;
                continue;
            }
            node->_index = write;
            _observers[write++] = node;
        }
        _observers.resize(write);
        _holes = 0;
        while (detached != nullptr) {
            ObserverNode<T>* next = detached->_nextDetached;
            detached->_nextDetached = nullptr;
            Detach(detached);
            detached = next;
        }
    }

    static void Detach(ObserverNode<T>* node) {
        node->_source = nullptr;
        node->ReleaseCallbacks();
        node->Release();
    }

    std::vector<ObserverNode<T>*> _observers;
    size_t _holes = 0;
    int _depth = 0;
    uint64_t _serial = 0;
    State _state = State::Active;
};

} // namespace engine::detail
