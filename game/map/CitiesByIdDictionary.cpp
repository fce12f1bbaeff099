/*
 * Stores cities by id as handles and looks them up.
 */
#include "game/map/CitiesByIdDictionary.h"

#include "game/map/CCity.h"

namespace game {

bool CitiesByIdDictionary::Add(int id, CCity* city) {
    return _cities.emplace(id, engine::Handle<CCity>(city)).second;
}

CCity* CitiesByIdDictionary::TryGet(int id) const {
    auto found = _cities.find(id);
    // An unknown id and a dead city both give nullptr, though Count still includes the dead one.
    return found == _cities.end() ? nullptr : found->second.Get();
}

} // namespace game
