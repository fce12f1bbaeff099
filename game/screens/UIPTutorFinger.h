#pragma once
// The tutorials' hand hint: a pointing hand that the tutorials scale, fade, move over the screen,
// move between points of the map and keep over a map object while the camera moves. Every timed
// step runs on real time (it keeps its pace while the game is slowed or paused), eases in and out,
// and ends on its exact target; a duration of 0 applies the target at once, without a frame.
// The steps are tasks a tutorial awaits one after another or side by side; the token it passes
// ends a step where it is. Screen points of map objects are read through MCamera's main camera as
// viewport points times the size of the finger's parent, which covers the screen with the hand
// anchored at its lower-left corner. Followers started by AttachTo live in FingerDisposables,
// which every show begin and hide end clears.
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UISelfDependentPanel.h"

#include <functional>

namespace engine {
class Image;
class RectTransform;
class Transform;
} // namespace engine

namespace game {

class MCamera;

class UIPTutorFinger : public tessmark::UISelfDependentPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPTutorFinger";
    static tessmark::ObjectTemplate MakeTemplate();

    using Token = engine::CancellationToken;

    engine::CompositeDisposable FingerDisposables;

    void SetScale(float targetScale);
    engine::Task<void> Scale(float targetScale, float duration, Token token = {});
    // A duration of -1 means the default fade duration (0.5 s).
    engine::Task<void> Fade(float targetAlpha, float duration, Token token = {});
    void HideFinger();
    // The hand's pivot on a screen point (pixels, origin bottom-left), at once.
    void Move(engine::Vector2 targetPosition);
    // To a point given from the screen's centre.
    engine::Task<void> Move(engine::Vector2 targetPosition, float duration, Token token = {});
    // To another rect's anchored position, read again on every frame.
    engine::Task<void> Move(engine::RectTransform* targetRect, float duration, Token token = {});
    engine::Task<void> MoveByOffset(engine::Vector2 offset, float duration, Token token = {});
    // To the screen point of a map object; with movingTarget it is read again on every frame.
    engine::Task<void> Move(engine::Transform* targetT, float duration, bool movingTarget, Token token = {});
    // Between two map objects, both read again on every frame.
    engine::Task<void> MoveFromTo(engine::Transform* fromT, engine::Transform* toT, float duration, Token token = {});
    engine::Task<void> MoveFromTo(engine::Vector3 fromPos, engine::Vector3 toPos, float duration, Token token = {});
    engine::Task<void> MoveToWorldPos(engine::Vector3 targetWorldPos, float duration, Token token = {});
    // Keeps the hand on a map object every frame, until the object is gone or FingerDisposables clears.
    void AttachTo(engine::Transform* targetT);
    engine::Task<void> Delay(float duration, Token token = {});

    float CurrentScale() const;
    float CurrentAlpha() const;
    engine::Vector2 AnchoredPosition() const;
    // The screen point (pixels) the hand points at.
    engine::Vector2 ScreenPoint() const;
    // The anchored position at which the hand points at a world point.
    engine::Vector2 AnchoredPointOf(engine::Vector3 worldPosition) const;
    float DefaultFadeDuration() const { return _defaultFadeDuration; }

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;
    void OnHideEnd() override;

private:
    // t over the duration on real frame time; apply receives clamp01(EaseInOut(t)), then exactly 1.
    engine::Task<void> Step(float duration, std::function<void(float)> apply, Token token);
    void SetAlpha(float alpha);
    void SetAnchored(engine::Vector2 position);
    engine::Vector2 ParentSize() const;

    engine::RectTransform* _fingerRT = nullptr;
    engine::Image* _fingerImage1 = nullptr;
    engine::Image* _fingerImage2 = nullptr;
    float _defaultFadeDuration = 0.5f;
    engine::Handle<MCamera> _mCamera;
};

} // namespace game
