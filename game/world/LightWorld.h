#pragma once
// The light entity world of cars, lane and circle views and popups: an entity is an int id (ended
// ids are reused), its components are plain records in one dense pool per type (LightPool), and
// filters (LightFilter) list the entities with some types and without others. The capacities of
// the configuration are starting sizes; everything grows past them. At most 64 component types.
// Main thread only.
#include "game/world/LightFilter.h"
#include "game/world/LightPool.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

struct LightWorldConfig {
    int Entities = 1024;
    int RecycledEntities = 1024;
    int Pools = 1024;
    int Filters = 1024;
    int PoolDenseSize = 1024;
};

class LightWorld {
public:
    explicit LightWorld(LightWorldConfig config = {});
    LightWorld(const LightWorld&) = delete;
    LightWorld& operator=(const LightWorld&) = delete;

    int NewEntity();
    // Removes all its components; the id may be handed out again. An id that is not alive is ignored.
    void DelEntity(int entity);
    bool IsAlive(int entity) const {
        return entity >= 0 && static_cast<size_t>(entity) < _alive.size() && _alive[static_cast<size_t>(entity)] != 0;
    }
    int AliveCount() const { return _aliveCount; }

    template <class T>
    static int TypeId() {
        static const int id = _nextTypeId++;
        return id;
    }
    template <class... Ts>
    static uint64_t Mask() {
        return (uint64_t{0} | ... | (uint64_t{1} << TypeId<Ts>()));
    }

    template <class T>
    LightPool<T>& GetPool() {
        const size_t id = static_cast<size_t>(TypeId<T>());
        if (id >= _pools.size()) _pools.resize(id + 1);
        if (_pools[id] == nullptr) _pools[id] = std::make_unique<LightPool<T>>(_config.PoolDenseSize);
        return static_cast<LightPool<T>&>(*_pools[id]);
    }
    // A zero-filled record (the existing one when the entity has it already).
    template <class T>
    T& Add(int entity) {
        LightPool<T>& pool = GetPool<T>();
        const bool had = pool.Has(entity);
        T& record = pool.Add(entity);
        if (!had) ChangeMask(entity, _masks[static_cast<size_t>(entity)] | Mask<T>());
        return record;
    }
    template <class T>
    void Del(int entity) {
        LightPool<T>& pool = GetPool<T>();
        if (!pool.Has(entity)) return;
        pool.Remove(entity);
        ChangeMask(entity, _masks[static_cast<size_t>(entity)] & ~Mask<T>());
    }
    template <class T>
    bool Has(int entity) {
        return GetPool<T>().Has(entity);
    }
    template <class T>
    T& Get(int entity) {
        return GetPool<T>().Get(entity);
    }

    // The filter of those types, made once (with that starting capacity) and found afterwards.
    LightFilter& Filter(uint64_t include, uint64_t exclude, int capacity);

private:
    void ChangeMask(int entity, uint64_t mask);

    static inline int _nextTypeId = 0;
    LightWorldConfig _config;
    std::vector<uint64_t> _masks;
    std::vector<uint8_t> _alive;
    std::vector<int> _recycled;
    int _aliveCount = 0;
    std::vector<std::unique_ptr<LightPoolBase>> _pools;
    std::vector<std::unique_ptr<LightFilter>> _filters;
};

} // namespace game
