#pragma once
// Subscription bags for entities' stays in archetypes, handed out and taken back without allocating
// per entity: the pool doubles when it runs dry. A returned bag is cleared (its subscriptions end)
// and ready for the next entity. The pool owns every bag it made.
#include "engine/reactive/CompositeDisposable.h"

#include <memory>
#include <vector>

namespace tessmark {

class DisposablesPool {
public:
    explicit DisposablesPool(int initCapacity);

    engine::CompositeDisposable* GetDisposable();
    void ReturnDisposable(engine::CompositeDisposable* bag);
    void IncreaseCapacity();

    int Capacity() const { return _capacity; }
    size_t FreeCount() const { return _freeDisposables.size(); }

private:
    void AddBags(int count);

    int _capacity;
    std::vector<std::unique_ptr<engine::CompositeDisposable>> _allDisposables;
    std::vector<engine::CompositeDisposable*> _freeDisposables;
};

} // namespace tessmark
