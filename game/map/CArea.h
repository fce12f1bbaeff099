#pragma once
// The map component of an area: its place in the map (country, cities, neighbours, unlock button),
// its looks (fill, outline and decoration sprites), the collider that blocks road building over it
// while it is closed, and its live state: State and UnlockCost (set by the area rules), the
// UnlockThisArea and UpdateState requests, and StateDisposable, the bindings of its current look,
// which is cleared when the component is disabled so no look animation outlives the area's stay.
#include "engine/core/Handle.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/EntityComponent.h"
#include "game/map/AreaState.h"

#include <vector>

namespace game {

class CAreaUnlock;
class CCity;
class CCountry;

class CArea : public tessmark::EntityComponent<CArea> {
public:
    int UniqueID = -1;                 // index in the record's AreasData
    // Place in the unlock order, from 0 (the start area); the price formulas use it plus 1.
    int UnlockedAtLevel = 0;
    engine::Handle<CCountry> ParentCountry;
    engine::ReactiveProperty<double> UnlockCost{0.0};
    engine::ReactiveProperty<AreaState> State{AreaState::Hidden};
    std::vector<engine::Handle<engine::SpriteRenderer>> AreaSprites;
    std::vector<engine::Handle<engine::SpriteRenderer>> AreaOutlineSprites;
    std::vector<engine::Handle<engine::SpriteRenderer>> DecorSprites; // shown only while open
    std::vector<engine::Handle<CCity>> Cities;
    std::vector<engine::Handle<CArea>> NeighbourAreas; // in the order the unlock test walks them
    engine::Handle<CAreaUnlock> AreaUnlock;
    // Enabled exactly while the area is not Unlocked.
    engine::Handle<engine::PolygonCollider2D> BlockingCollider;
    engine::ReactiveCommand<> UnlockThisArea;
    engine::ReactiveCommand<> UpdateState;
    engine::CompositeDisposable StateDisposable;

protected:
    void OnComponentDisable() override;
};

} // namespace game
