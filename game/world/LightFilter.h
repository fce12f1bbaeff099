#pragma once
// The entities of the light world that have every required component type and none of the excluded
// ones. While ForEach runs the filter is locked: entities that start or stop matching meanwhile are
// noted and the list changes after the iteration, so the iteration keeps its entity list; an entity
// whose membership changed during it (ended, say, and its id given to a new entity) is passed over
// rather than visited.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

class LightFilter {
public:
    LightFilter(uint64_t include, uint64_t exclude, int capacity, const std::vector<uint64_t>* masks)
        : _include(include), _exclude(exclude), _masks(masks) {
        _entities.reserve(static_cast<size_t>(capacity));
    }

    uint64_t Include() const { return _include; }
    uint64_t Exclude() const { return _exclude; }
    bool Matches(uint64_t mask) const { return (mask & _include) == _include && (mask & _exclude) == 0; }
    int Count() const { return static_cast<int>(_entities.size()); }
    const std::vector<int>& Entities() const { return _entities; }

    template <class F>
    void ForEach(F&& visit) {
        ++_locks;
        const size_t count = _entities.size();
        for (size_t i = 0; i < count; ++i) {
            const int entity = _entities[i];
            // Nothing is pending in the common case: the flags are read only once something is.
            if (_pending.empty() || _pendingFlags[static_cast<size_t>(entity)] == 0) visit(entity);
        }
        if (--_locks == 0 && !_pending.empty()) ApplyPending();
    }

    // Called by the world whenever an entity's component set changed.
    void OnMaskChanged(int entity, uint64_t before, uint64_t after) {
        if (Matches(before) == Matches(after)) return;
        if (_locks > 0) {
            const size_t e = static_cast<size_t>(entity);
            if (e >= _pendingFlags.size()) _pendingFlags.resize(e + 1, 0);
            if (_pendingFlags[e] == 0) _pending.push_back(entity);
            _pendingFlags[e] = 1;
            return;
        }
        Update(entity);
    }

private:
    void ApplyPending() {
        for (int entity : _pending) {
            _pendingFlags[static_cast<size_t>(entity)] = 0;
            Update(entity);
        }
        _pending.clear();
    }
    void Update(int entity) {
        const size_t e = static_cast<size_t>(entity);
        if (e >= _index.size()) _index.resize(e + 1, 0);
        if (e >= _pendingFlags.size()) _pendingFlags.resize(e + 1, 0);
        const bool listed = _index[e] != 0;
        const bool should = Matches((*_masks)[e]);
        if (should && !listed) {
            _entities.push_back(entity);
            _index[e] = static_cast<int>(_entities.size());
        } else if (!should && listed) {
            const size_t at = static_cast<size_t>(_index[e] - 1);
            const int moved = _entities.back();
            _entities[at] = moved;
            _index[static_cast<size_t>(moved)] = static_cast<int>(at) + 1;
            _entities.pop_back();
            _index[e] = 0;
        }
    }

    uint64_t _include;
    uint64_t _exclude;
    const std::vector<uint64_t>* _masks;
    std::vector<int> _entities;
    std::vector<int> _index; // entity -> place in _entities + 1, 0 for none
    std::vector<int> _pending;
    std::vector<uint8_t> _pendingFlags; // entity -> 1 while its membership change waits
    int _locks = 0;
};

} // namespace game
