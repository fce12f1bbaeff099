#pragma once
// A continent map that passed ContinentMapValidator, and so the only kind the scene builder takes:
// every id indexes its list, every reference points at an entry, and the rules the map components
// take for granted hold. Only the validator makes one, so a map is checked once, where it is read
// (or, for a map made in code, where it is made), and never again downstream.
#include "game/map/model/ContinentMap.h"

#include <utility>

namespace game {

class ValidContinentMap {
public:
    const ContinentMap& Map() const { return _map; }
    const ContinentMap* operator->() const { return &_map; }

private:
    friend class ContinentMapValidator;
    explicit ValidContinentMap(ContinentMap map) : _map(std::move(map)) {}

    ContinentMap _map;
};

} // namespace game
