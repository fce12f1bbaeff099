/*
 * Switches a star between its two looks and runs its pulse as a cancellable coroutine. SetUp
 * supplies the parts and the curve and must come before Animate. The running pulse is owned by
 * _animationDisposable, which Animate, OnShow, OnHide and OnDestroy clear, so at most one loop
 * writes the scale.
 */
#include "game/screens/UIEStar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/reactive/Disposable.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UIEStar::SetUp(engine::Button* button, engine::RectTransform* scalablePart, engine::GameObject* activePart,
                    engine::GameObject* notActivePart, AnimationCurve scaleCurve) {
    MainButton = button;
    _scalablePart = scalablePart;
    _activePart = activePart;
    _notActivePart = notActivePart;
    _scaleCurve = std::move(scaleCurve);
}

void UIEStar::OnShow() {
    _animationDisposable.Clear();
    if (_scalablePart == nullptr) return;
    // The resting scale is read only on the first show. A pulse cancelled midway leaves an
    // in-between scale, which a later reading would take as the default.
    if (!_defaultScaleTaken) {
        _defaultScale = _scalablePart->GetTransform()->GetLocalScale().x;
        _defaultScaleTaken = true;
    }
    _scalablePart->GetTransform()->SetLocalScale({_defaultScale, _defaultScale, _defaultScale});
}

void UIEStar::OnHide() { _animationDisposable.Clear(); }

void UIEStar::OnDestroy() { _animationDisposable.Clear(); }

void UIEStar::SetActiveState(bool active) {
    if (_activePart != nullptr) _activePart->SetActive(active);
    if (_notActivePart != nullptr) _notActivePart->SetActive(!active);
}

bool UIEStar::IsActive() const { return _activePart != nullptr && _activePart->IsActiveSelf(); }

float UIEStar::Scale() const { return _scalablePart != nullptr ? _scalablePart->GetTransform()->GetLocalScale().x : 0.0f; }

void UIEStar::Animate(float startDelay, float animationDuration, float interval) {
    _animationDisposable.Clear();
    // The linked token ends the pulse when the star is destroyed as well as when the disposable is
    // cleared.
    auto source = std::make_shared<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinked({engine::Tasks::DestroyToken(this)}));
    Pulse(startDelay, animationDuration, interval, source->Token()).Forget();
    _animationDisposable.Add(engine::Disposable::Create([source] { source->Cancel(); }));
}

engine::Task<void> UIEStar::Pulse(float startDelay, float animationDuration, float interval, engine::CancellationToken token) {
    co_await engine::Tasks::Delay(startDelay, engine::DelayType::Scaled, token);
    while (true) {
        // t is the fraction of the pulse done: with a duration of 0.5 s, a frame of 0.1 s adds
        // 0.2. A duration of zero or less adds 1, so the pulse lasts a single frame.
        for (float t = 0.0f; t < 1.0f;) {
            const float s = _scaleCurve.Evaluate(t);
            _scalablePart->GetTransform()->SetLocalScale({s, s, s});
            co_await engine::Tasks::NextFrame(token);
            t += animationDuration > 0.0f ? engine::Time::DeltaTime() / animationDuration : 1.0f;
        }
        // The loop leaves before evaluating the curve at 1, so the end scale is written here.
        _scalablePart->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        co_await engine::Tasks::Delay(interval, engine::DelayType::Scaled, token);
    }
}

} // namespace game
