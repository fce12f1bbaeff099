#pragma once
// The entity world's list: a doubling array where a removal moves the last item into the gap, so
// no order is kept. Game code only reads it (Count, [index], range-for). Iteration re-reads Count at
// every step: items appended meanwhile are visited, and removing the current item makes the walk
// skip the item moved into its place. A walk hands out copies, so growing the list meanwhile is safe.
// Duplicates and nulls are stored as given.
#include <cstddef>
#include <memory>

namespace tessmark {

template <class T>
class EcsReadOnlyList {
public:
    // Capacity 10 by default; a capacity below 1 is raised to 1 so doubling always grows.
    explicit EcsReadOnlyList(int capacity = 10)
        : _items(std::make_unique<T[]>(static_cast<size_t>(capacity < 1 ? 1 : capacity))),
          _count(0),
          _capacity(capacity < 1 ? 1 : capacity) {}
    EcsReadOnlyList(const EcsReadOnlyList&) = delete;
    EcsReadOnlyList& operator=(const EcsReadOnlyList&) = delete;

    int Capacity() const { return _capacity; }
    int Count() const { return _count; }
    const T& operator[](int index) const { return _items[static_cast<size_t>(index)]; }
    const T& Item(int index) const { return _items[static_cast<size_t>(index)]; }

    void Add(const T& item) {
        if (_count == _capacity) IncreaseCapacity();
        _items[static_cast<size_t>(_count++)] = item;
    }

    int GetIndex(const T& item) const {
        for (int i = 0; i < _count; ++i)
            if (_items[static_cast<size_t>(i)] == item) return i;
        return -1;
    }

    void Remove(const T& item) { RemoveAt(GetIndex(item)); }

    // Removes the item at index (nothing for -1); the last item takes its place.
    void RemoveAt(int index) {
        if (index < 0 || index >= _count) return;
        if (_count > 1) _items[static_cast<size_t>(index)] = _items[static_cast<size_t>(_count - 1)];
        _items[static_cast<size_t>(_count - 1)] = T{};
        --_count;
    }

    void Clear() {
        for (int i = 0; i < _count; ++i) _items[static_cast<size_t>(i)] = T{};
        _count = 0;
    }

    void IncreaseCapacity() {
        const int capacity = _capacity * 2;
        auto items = std::make_unique<T[]>(static_cast<size_t>(capacity));
        for (int i = 0; i < _count; ++i) items[static_cast<size_t>(i)] = std::move(_items[static_cast<size_t>(i)]);
        _items = std::move(items);
        _capacity = capacity;
    }

    class Enumerator {
    public:
        Enumerator(const EcsReadOnlyList* list, int index) : _list(list), _index(index) {}
        // A copy, not a reference into the storage: an item added during the walk may move the
        // storage, and the loop variable must not dangle then.
        T operator*() const { return (*_list)[_index]; }
        Enumerator& operator++() {
            ++_index;
            return *this;
        }
        // The end is wherever Count is now.
        bool operator!=(const Enumerator&) const { return _index < _list->Count(); }

    private:
        const EcsReadOnlyList* _list;
        int _index;
    };
    Enumerator begin() const { return Enumerator(this, 0); }
    Enumerator end() const { return Enumerator(this, 0); }

private:
    std::unique_ptr<T[]> _items;
    int _count;
    int _capacity;
};

} // namespace tessmark
