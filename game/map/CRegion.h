#pragma once
// The map component of a region: its id, the keys that open it, its key button, its countries and
// its continent (scene data), and Unlocked, the live mirror of the region record kept by the region rules.
#include "engine/core/Handle.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/core/EntityComponent.h"

#include <vector>

namespace game {

class CAreaUnlock;
class CContinent;
class CCountry;

class CRegion : public tessmark::EntityComponent<CRegion> {
public:
    engine::ReactiveProperty<bool> Unlocked{false};
    int UniqueID = -1;                 // index in the record's RegionsData
    int KeysToUnlock = 0;
    engine::Handle<CAreaUnlock> UnlockButton;
    std::vector<engine::Handle<CCountry>> ChildCountries;
    engine::Handle<CContinent> ParentContinent;
    engine::CompositeDisposable ButtonDisposable; // the button's key binding
};

} // namespace game
