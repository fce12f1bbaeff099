/*
 * Plays a window change behind an image whose fill amount is animated from 0 to 1 and back.
 * Transition sets the order: fill, close the old window, open the new one, hold, empty. Move
 * drives the fill through a CorCol interpolation, and SetEffectFactor is the one place that writes
 * it, doing nothing when there is no image.
 */
#include "framework/ui/UITTransitionEffect.h"

#include "engine/tasks/Tasks.h"
#include "engine/ui/Image.h"
#include "framework/utilities/CorCol.h"

#include <algorithm>

namespace tessmark {

namespace {
engine::Task<void> ScaledDelay(double seconds, engine::CancellationToken token) {
    co_await engine::Tasks::Delay(seconds, engine::DelayType::Scaled, std::move(token));
}
} // namespace

void UITTransitionEffect::Setup(engine::Image* transitionEffect, float oneWayDuration, float hiddenDuration) {
    _transitionEffect = transitionEffect;
    if (transitionEffect != nullptr) transitionEffect->Type = engine::ImageType::Filled;
    _oneWayDuration = oneWayDuration;
    _hiddenDuration = hiddenDuration;
}

float UITTransitionEffect::EffectFactor() const {
    const engine::Image* image = _transitionEffect.Get();
    return image != nullptr ? image->FillAmount : 0.0f;
}

void UITTransitionEffect::SetEffectFactor(float factor) {
    if (engine::Image* image = _transitionEffect.Get()) image->FillAmount = factor;
}

void UITTransitionEffect::BeforeStart() { SetEffectFactor(0.0f); }

engine::Task<void> UITTransitionEffect::Move(bool reveal, engine::CancellationToken token) {
    engine::Handle<UITTransitionEffect> self(this);
    return CorCol::LerpValue01(_oneWayDuration, TimeScaleType::UNSCALED, [self, reveal](float v) {
        // The step that ends the interpolation can pass more than 1: 1.013 would give a fill of
        // -0.013 on the way out.
        const float c = std::clamp(v, 0.0f, 1.0f);
        if (self) self->SetEffectFactor(reveal ? c : 1.0f - c);
    }).Run(std::move(token));
}

engine::Task<void> UITTransitionEffect::Transition(UIWindow* currentWindow, UIWindow* nextWindow, TaskFactory taskToAwait) {
    (void)currentWindow;
    (void)nextWindow;
    const engine::CancellationToken alive = engine::Tasks::DestroyToken(this);
    co_await Move(true, alive);
    CloseCurrentWindow.Execute();
    OpenNextWindow.Execute();
    // Ends with the slower of the two: a 1.5 s task with a 0.2 s hold keeps the cover for 1.5 s.
    co_await engine::Tasks::WhenAll(taskToAwait(), ScaledDelay(_hiddenDuration, alive));
    co_await Move(false, alive);
}

} // namespace tessmark
