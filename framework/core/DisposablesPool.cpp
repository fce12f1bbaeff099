/*
 * Owns every bag in one list and uses a second list of raw pointers as a stack of idle ones;
 * growth adds bags without moving existing ones, so pointers already handed out stay valid.
 */
#include "framework/core/DisposablesPool.h"

namespace tessmark {

DisposablesPool::DisposablesPool(int initCapacity) : _capacity(initCapacity < 1 ? 1 : initCapacity) {
    _allDisposables.reserve(static_cast<size_t>(_capacity));
    _freeDisposables.reserve(static_cast<size_t>(_capacity));
    AddBags(_capacity);
}

void DisposablesPool::AddBags(int count) {
    for (int i = 0; i < count; ++i) {
        _allDisposables.push_back(std::make_unique<engine::CompositeDisposable>());
        _freeDisposables.push_back(_allDisposables.back().get());
    }
}

engine::CompositeDisposable* DisposablesPool::GetDisposable() {
    if (_freeDisposables.empty()) IncreaseCapacity();
    engine::CompositeDisposable* bag = _freeDisposables.back();
    _freeDisposables.pop_back();
    return bag;
}

// Return a bag once per stay: a second return would list it twice and let two entities share it.
void DisposablesPool::ReturnDisposable(engine::CompositeDisposable* bag) {
    if (bag == nullptr) return;
    bag->Clear();
    _freeDisposables.push_back(bag);
}

void DisposablesPool::IncreaseCapacity() {
    // Doubling from 4 to 8 makes 4 new bags.
    const int grown = _capacity;
    _capacity *= 2;
    _allDisposables.reserve(static_cast<size_t>(_capacity));
    _freeDisposables.reserve(static_cast<size_t>(_capacity));
    AddBags(grown);
}

} // namespace tessmark
