#pragma once
// One component type of the light world: its records in one dense array, in no order, and for each
// entity id the place of its record (a sparse index). A new record is zero-filled (value-made).
// Removing a record moves the last one into its place, so a reference into the pool lasts only until
// the next add or removal of that type.
#include <cstddef>
#include <vector>

namespace game {

class LightPoolBase {
public:
    virtual ~LightPoolBase() = default;
    virtual void Remove(int entity) = 0;
    virtual bool Has(int entity) const = 0;
};

template <class T>
class LightPool final : public LightPoolBase {
public:
    explicit LightPool(int denseCapacity) {
        _dense.reserve(static_cast<size_t>(denseCapacity));
        _denseEntities.reserve(static_cast<size_t>(denseCapacity));
    }

    bool Has(int entity) const override {
        return static_cast<size_t>(entity) < _sparse.size() && _sparse[static_cast<size_t>(entity)] != 0;
    }
    T& Get(int entity) { return _dense[static_cast<size_t>(_sparse[static_cast<size_t>(entity)] - 1)]; }
    const T& Get(int entity) const { return _dense[static_cast<size_t>(_sparse[static_cast<size_t>(entity)] - 1)]; }
    // The entity's record, the existing one when it has one already.
    T& Add(int entity) {
        if (Has(entity)) return Get(entity);
        if (static_cast<size_t>(entity) >= _sparse.size()) _sparse.resize(static_cast<size_t>(entity) + 1, 0);
        _dense.emplace_back();
        _denseEntities.push_back(entity);
        _sparse[static_cast<size_t>(entity)] = static_cast<int>(_dense.size());
        return _dense.back();
    }
    void Remove(int entity) override {
        if (!Has(entity)) return;
        const size_t at = static_cast<size_t>(_sparse[static_cast<size_t>(entity)] - 1);
        const size_t last = _dense.size() - 1;
        if (at != last) {
            _dense[at] = std::move(_dense[last]);
            _denseEntities[at] = _denseEntities[last];
            _sparse[static_cast<size_t>(_denseEntities[at])] = static_cast<int>(at) + 1;
        }
        _dense.pop_back();
        _denseEntities.pop_back();
        _sparse[static_cast<size_t>(entity)] = 0;
    }
    size_t Count() const { return _dense.size(); }

private:
    std::vector<T> _dense;
    std::vector<int> _denseEntities;
    std::vector<int> _sparse; // entity -> place in _dense + 1, 0 for none
};

} // namespace game
