#pragma once
// One star of the rate-us row: a button with a filled and an empty look and a part that pulses.
// Animate pulses without end on the engine's scaled time: after a start delay, the scale follows
// the curve over one pulse (ending at exactly 1), holds for an interval, and pulses again.
#include "engine/reactive/CompositeDisposable.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "framework/utilities/MBWithLog.h"
#include "game/config/AnimationCurve.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
} // namespace engine

namespace game {

class UIEStar : public tessmark::MBWithLog {
public:
    engine::Button* MainButton = nullptr;

    void SetUp(engine::Button* button, engine::RectTransform* scalablePart, engine::GameObject* activePart,
               engine::GameObject* notActivePart, AnimationCurve scaleCurve);

    void OnShow();
    void OnHide();
    void SetActiveState(bool active);
    void Animate(float startDelay, float animationDuration, float interval);

    bool IsActive() const;
    float Scale() const;
    void OnDestroy() override;

private:
    engine::Task<void> Pulse(float startDelay, float animationDuration, float interval, engine::CancellationToken token);

    engine::RectTransform* _scalablePart = nullptr;
    engine::GameObject* _activePart = nullptr;
    engine::GameObject* _notActivePart = nullptr;
    AnimationCurve _scaleCurve;
    float _defaultScale = 1.0f;
    bool _defaultScaleTaken = false;
    engine::CompositeDisposable _animationDisposable;
};

} // namespace game
