#pragma once
// The map component of a city: its parts (building, selection ring, white circle, tap collider and
// its radius by grade), its sprite set, and its live state: Grade (0 = not connected), Selected, the
// car budget and timers, its roads and cars, and ConnectedNewRoad. Every enable shows it unselected;
// every disable ends its upgrade animation.
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/EntityComponent.h"
#include "game/config/SkinType.h"

#include <vector>

namespace game {

class CArea;
class CPairedRoad;

class CCity : public tessmark::EntityComponent<CCity> {
public:
    int UniqueID = -1;                 // index in the record's CitiesData
    engine::Handle<engine::Transform> BuildingTransform;
    engine::Handle<engine::SpriteRenderer> BuildingRenderer;
    engine::Handle<engine::SpriteRenderer> SelectionSprite;
    engine::Handle<engine::Transform> WhiteCircleParent;
    engine::Handle<engine::Transform> WhiteCircleT;
    engine::Handle<engine::SpriteRenderer> WhiteCircleSR;
    engine::Handle<engine::CircleCollider2D> ClickCollider;
    bool DrawViaMeshInstancing = true; // the circle is drawn by the light world, not by its sprite
    // Tap radius by grade; grades below 0 use grade 0's, above 5 grade 5's.
    float ClickColliderRadiusGrade0 = 0.0f;
    float ClickColliderRadiusGrade1 = 0.0f;
    float ClickColliderRadiusGrade2 = 0.0f;
    float ClickColliderRadiusGrade3 = 0.0f;
    float ClickColliderRadiusGrade4 = 0.0f;
    float ClickColliderRadiusGrade5 = 0.0f;
    SpriteSetColor SetColor = SpriteSetColor::Blue; // colour family of its sprites and cars
    int SpriteSetNum = 0;              // variation within the sprite set

    engine::ReactiveProperty<int> Grade{0};
    engine::Handle<CArea> ParentArea;
    int AvailableCarsCount = 0;
    int CarsInTransitionCount = 0;
    float CarDelay = 0.0f;
    float CarDelayTimer = 0.0f;
    int ViewEntity = 0;                // light-world entity of the circle
    engine::ReactiveProperty<bool> Selected{false};
    std::vector<engine::Handle<CPairedRoad>> ConnectedRoads;
    std::vector<int> AssignedCarsEntities;
    engine::ReactiveCommand<> ConnectedNewRoad;
    engine::CompositeDisposable UpgradeAnimationDisposable;

    // The radius field of a grade, clamped to the six fields.
    float ClickColliderRadiusForGrade(int grade) const;

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;
};

} // namespace game
