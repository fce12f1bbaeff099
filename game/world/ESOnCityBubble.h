#pragma once
// The look, tap, countdown and despawn of every offer bubble. When a bubble registers: its view
// grows in along the overshoot curve (0.5 s), its pulse part breathes without end, its countdown
// ring empties over AutoDespawnIn seconds (no ring and no end when that is 0 or less) and then
// despawns it; its first tap fires PickedUp, then DespawnWithAnimation. A despawn shrinks the view
// (0.2 s) and returns the object to the pool a frame after that. Animations and the countdown run on
// unscaled time, the wait before the return on scaled time.
#include "framework/core/OnEntitySystem.h"
#include "game/config/AnimationCurve.h"
#include "game/map/COnCityBubble.h"

namespace game {

class ESOnCityBubble : public tessmark::OnEntitySystem, tessmark::OnEntitiesWithComponents<COnCityBubble> {
public:
    float SpawnAnimationDuration = 0.5f;
    float DespawnAnimationDuration = 0.2f;
    AnimationCurve LifetimeAnimationScaleCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float LifetimeAnimationCycleDuration = 1.0f;
    engine::Vector3 LifetimeAnimationScaleFrom{1.0f, 1.0f, 1.0f};
    engine::Vector3 LifetimeAnimationScaleTo{1.0f, 1.0f, 1.0f};

protected:
    void OnEntityRegistered(tessmark::Entity* entity) override;

private:
    void StartDespawn(tessmark::Entity* entity, COnCityBubble& bubble);
};

} // namespace game
