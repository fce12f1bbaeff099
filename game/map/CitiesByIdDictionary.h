#pragma once
// A continent's cities by CCity.UniqueID, filled when the continent is built; the road builder looks
// up the two cities of each saved road here. A city that has died reads as missing, never dangling.
#include "engine/core/Handle.h"

#include <cstddef>
#include <unordered_map>

namespace game {

class CCity;

class CitiesByIdDictionary {
public:
    // False, and the first entry stays, when the id is already taken.
    bool Add(int id, CCity* city);
    // The city with that id, or nullptr.
    CCity* TryGet(int id) const;
    bool Contains(int id) const { return TryGet(id) != nullptr; }
    std::size_t Count() const { return _cities.size(); }
    void Clear() { _cities.clear(); }

private:
    std::unordered_map<int, engine::Handle<CCity>> _cities;
};

} // namespace game
