/*
 * Drives each bubble with per-frame subscriptions made at registration: grow-in, pulse and
 * countdown. The tap and the countdown do not remove the bubble themselves; both execute
 * DespawnWithAnimation, whose first call leads to StartDespawn. That starts the shrink and a
 * separate task that returns the object to the pool. Elapsed times live in shared pointers, so
 * each registration has its own clocks.
 */
#include "game/world/ESOnCityBubble.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reactive/Observable.h"
#include "engine/tasks/Tasks.h"
#include "framework/core/Entity.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/Curves.h"
#include "game/core/Pool.h"

#include <memory>

namespace game {
namespace {

void SetScale(engine::Transform* t, engine::Vector3 scale) {
    if (t != nullptr) t->SetLocalScale(scale);
}

// Works from a handle only, because the bubble may be destroyed during the wait.
engine::Task<void> ReturnToPool(engine::Handle<COnCityBubble> bubble, float seconds) {
    co_await engine::Tasks::Delay(seconds, engine::DelayType::Scaled);
    // The extra frame leaves room for the last step of the shrink before the object goes back.
    co_await engine::Tasks::NextFrame();
    if (COnCityBubble* b = bubble.Get()) Pool::Despawn(b->GetGameObject());
}

} // namespace

void ESOnCityBubble::OnEntityRegistered(tessmark::Entity* entity) {
    COnCityBubble* bubble = entity->EComponent<COnCityBubble>();
    if (bubble == nullptr) return;
    engine::Handle<COnCityBubble> handle(bubble);

    // 1. Grow in.
    SetScale(bubble->ViewPartT.Get(), {0.0f, 0.0f, 0.0f});
    auto spawnTime = std::make_shared<float>(0.0f);
    // Created before the subscription so that the callback can hold it and end itself once the
    // view is at full size.
    auto spawnAnimation = std::make_shared<engine::Disposable>();
    *spawnAnimation = engine::Observable<>::EveryUpdate().Subscribe([this, handle, spawnTime, spawnAnimation](int64_t) {
        COnCityBubble* b = handle.Get();
        if (b == nullptr) return;
        *spawnTime += engine::Time::UnscaledDeltaTime();
        // A duration of 0 or less finishes on the first update and avoids a division by zero.
        const float t = SpawnAnimationDuration > 0.0f ? engine::Mathf::Clamp01(*spawnTime / SpawnAnimationDuration) : 1.0f;
        const AnimationCurve* overshoot = Curves::Overshoot();
        // The last step sets exactly 1 whatever the curve returns there. Without a curve the
        // growth is linear: 0.25 s of 0.5 s gives 0.5.
        const float s = t >= 1.0f ? 1.0f : overshoot != nullptr ? overshoot->Evaluate(t) : t;
        SetScale(b->ViewPartT.Get(), {s, s, 1.0f});
        if (t >= 1.0f) spawnAnimation->Dispose();
    });
    AddToEntityDisposable(entity, *spawnAnimation);

    // 2. The first tap takes the offer.
    if (CClickable* clickable = bubble->ClickableComponent.Get())
        AddToEntityDisposable(entity, clickable->OnClicked.First().Subscribe([handle](engine::PointerEventData* const&) {
            COnCityBubble* b = handle.Get();
            if (b == nullptr) return;
            // PickedUp goes first, so its listeners can still read the bubble before the despawn
            // begins.
            b->PickedUp.Execute();
            b->DespawnWithAnimation.Execute();
        }));

    // 3. The first despawn request shrinks it away.
    AddToEntityDisposable(entity, bubble->DespawnWithAnimation.First().Subscribe([this, entity, handle](engine::Unit) {
        // A tap and the countdown can both ask for the despawn. First() lets one through, so the
        // object is returned to the pool once.
        if (COnCityBubble* b = handle.Get()) StartDespawn(entity, *b);
    }));

    // 4. The pulse, cycle after cycle.
    SetScale(bubble->LifetimeAnimationT.Get(), LifetimeAnimationScaleFrom);
    auto pulseTime = std::make_shared<float>(0.0f);
    AddToEntityDisposable(entity, engine::Observable<>::EveryUpdate().Subscribe([this, handle, pulseTime](int64_t) {
        COnCityBubble* b = handle.Get();
        // The cycle check also guards the loop below, which would never end with a cycle of 0.
        if (b == nullptr || LifetimeAnimationCycleDuration <= 0.0f) return;
        *pulseTime += engine::Time::UnscaledDeltaTime();
        while (*pulseTime >= LifetimeAnimationCycleDuration) *pulseTime -= LifetimeAnimationCycleDuration;
        // The loop above leaves the time within the current cycle, even after a frame longer than
        // a whole cycle: 2.3 s with a 1 s cycle gives 0.3.
        const float k = LifetimeAnimationScaleCurve.Evaluate(*pulseTime / LifetimeAnimationCycleDuration);
        // From and To are both 1 by default, so the pulse shows only when they are set to
        // different values.
        SetScale(b->LifetimeAnimationT.Get(), LifetimeAnimationScaleFrom + (LifetimeAnimationScaleTo - LifetimeAnimationScaleFrom) * k);
    }));

    // 5. and 6. The countdown, when the bubble expires at all.
    bubble->LifetimeProgress.SetValue(1.0f);
    const bool expires = bubble->AutoDespawnIn > 0.0f;
    // Set both ways at each registration, because a pooled object may still carry the ring state
    // of its last use.
    if (engine::GameObject* ring = bubble->LifetimeProgressPart.Get()) ring->SetActive(expires);
    if (!expires) return;
    AddToEntityDisposable(entity, bubble->LifetimeProgress.Subscribe([handle](float progress) {
        COnCityBubble* b = handle.Get();
        // The ring shows the time left: a progress of 0.25 fills 0.75 of it.
        if (engine::Image* image = b != nullptr ? b->LifetimeProgressImage.Get() : nullptr) image->FillAmount = 1.0f - progress;
    }));
    // The change from 1 to 0 reaches the subscription just made, so the ring is full at once and
    // not only after the first update.
    bubble->LifetimeProgress.SetValue(0.0f);
    auto lived = std::make_shared<float>(0.0f);
    auto countdown = std::make_shared<engine::Disposable>();
    *countdown = engine::Observable<>::EveryUpdate().Subscribe([handle, lived, countdown](int64_t) {
        COnCityBubble* b = handle.Get();
        if (b == nullptr) return;
        *lived += engine::Time::UnscaledDeltaTime();
        // AutoDespawnIn was checked to be above 0 before this countdown was set up. After 2 s of 8
        // the progress is 0.25.
        const float progress = engine::Mathf::Clamp01(*lived / b->AutoDespawnIn);
        b->LifetimeProgress.SetValue(progress);
        if (progress >= 1.0f) {
            // Ended before the command runs, so the countdown cannot ask for the despawn a second
            // time.
            countdown->Dispose();
            b->DespawnWithAnimation.Execute();
        }
    });
    AddToEntityDisposable(entity, *countdown);
}

void ESOnCityBubble::StartDespawn(tessmark::Entity* entity, COnCityBubble& bubble) {
    engine::Transform* view = bubble.ViewPartT.Get();
    const engine::Vector3 from = view != nullptr ? view->GetLocalScale() : engine::Vector3{1.0f, 1.0f, 1.0f};
    engine::Handle<COnCityBubble> handle(&bubble);
    auto time = std::make_shared<float>(0.0f);
    auto shrink = std::make_shared<engine::Disposable>();
    *shrink = engine::Observable<>::EveryUpdate().Subscribe([this, handle, from, time, shrink](int64_t) {
        COnCityBubble* b = handle.Get();
        if (b == nullptr) return;
        *time += engine::Time::UnscaledDeltaTime();
        const float t = DespawnAnimationDuration > 0.0f ? engine::Mathf::Clamp01(*time / DespawnAnimationDuration) : 1.0f;
        // Scales down in a straight line from the size read at the start: from 1, after 0.05 s of
        // 0.2 s, the view stands at 0.75.
        SetScale(b->ViewPartT.Get(), from * (1.0f - t));
        if (t >= 1.0f) shrink->Dispose();
    });
    AddToEntityDisposable(entity, *shrink);
    // The return is timed by its own delay, not by the end of the shrink, and is not among the
    // entity's disposables.
    tessmark::TaskExtension::RunParallel(ReturnToPool(handle, DespawnAnimationDuration));
}

} // namespace game
