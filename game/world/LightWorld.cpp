/*
 * Gives out entity ids and keeps a 64-bit mask of component types for each one. Adding or removing
 * a component and deleting an entity all go through ChangeMask, which stores the new mask and
 * passes the old and new values to each filter. A filter made late is filled from the entities
 * already alive.
 */
#include "game/world/LightWorld.h"

#include "engine/core/Log.h"

namespace game {

LightWorld::LightWorld(LightWorldConfig config) : _config(config) {
    _masks.reserve(static_cast<size_t>(config.Entities));
    _alive.reserve(static_cast<size_t>(config.Entities));
    _recycled.reserve(static_cast<size_t>(config.RecycledEntities));
    _pools.reserve(static_cast<size_t>(config.Pools));
    _filters.reserve(static_cast<size_t>(config.Filters));
}

int LightWorld::NewEntity() {
    int entity;
    if (!_recycled.empty()) {
        entity = _recycled.back();
        _recycled.pop_back();
    } else {
        entity = static_cast<int>(_masks.size());
        _masks.push_back(0);
        _alive.push_back(0);
    }
    _alive[static_cast<size_t>(entity)] = 1;
    ++_aliveCount;
    return entity;
}

void LightWorld::DelEntity(int entity) {
    if (!IsAlive(entity)) return;
    const uint64_t mask = _masks[static_cast<size_t>(entity)];
    for (size_t id = 0; id < _pools.size(); ++id)
        if ((mask >> id) & 1u) _pools[id]->Remove(entity);
    // The records leave their pools before the filters hear of the empty mask. The alive flag is
    // cleared below, so a second delete is ignored and the id is queued only once.
    ChangeMask(entity, 0);
    _alive[static_cast<size_t>(entity)] = 0;
    --_aliveCount;
    _recycled.push_back(entity);
}

LightFilter& LightWorld::Filter(uint64_t include, uint64_t exclude, int capacity) {
    for (const auto& filter : _filters)
        if (filter->Include() == include && filter->Exclude() == exclude) return *filter;
    // Held by pointer, so the returned reference stays valid as _filters grows.
    _filters.push_back(std::make_unique<LightFilter>(include, exclude, capacity, &_masks));
    LightFilter& filter = *_filters.back();
    for (size_t e = 0; e < _masks.size(); ++e)
        if (_alive[e] != 0 && filter.Matches(_masks[e])) filter.OnMaskChanged(static_cast<int>(e), 0, _masks[e]);
    return filter;
}

void LightWorld::ChangeMask(int entity, uint64_t mask) {
    const uint64_t before = _masks[static_cast<size_t>(entity)];
    _masks[static_cast<size_t>(entity)] = mask;
    for (const auto& filter : _filters) filter->OnMaskChanged(entity, before, mask);
}

} // namespace game
