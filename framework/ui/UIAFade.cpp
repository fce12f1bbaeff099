/*
 * Writes a canvas group's alpha along a straight line between two set values, looking the group up
 * on each write so that a missing one is skipped. OnCreation has to run before ResetDefaultState,
 * which otherwise writes the initial 1.0.
 */
#include "framework/ui/UIAFade.h"

#include "engine/tasks/Tasks.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/utilities/CorCol.h"

#include <algorithm>

namespace tessmark {

void UIAFade::Setup(engine::CanvasGroup* target, float startAlpha, float endAlpha, float duration) {
    _target = target;
    _startAlpha = startAlpha;
    _endAlpha = endAlpha;
    _duration = duration;
}

void UIAFade::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = _target.Get()) group->Alpha = alpha;
}

engine::Task<void> UIAFade::OnCreation() {
    if (engine::CanvasGroup* group = _target.Get()) _defaultAlpha = group->Alpha;
    return engine::Tasks::CompletedTask();
}

void UIAFade::BeforeStart() { SetAlpha(_startAlpha); }

void UIAFade::ResetDefaultState() { SetAlpha(_defaultAlpha); }

engine::Task<void> UIAFade::Play(engine::CancellationToken ct) {
    engine::Handle<UIAFade> self(this);
    return CorCol::LerpValue01(_duration, TimeScaleType::UNSCALED, [self](float v) {
        // From 0.2 to 1.0, v = 0.5 gives 0.2 + 0.5 * 0.8 = 0.6.
        if (self) self->SetAlpha(self->_startAlpha + std::clamp(v, 0.0f, 1.0f) * (self->_endAlpha - self->_startAlpha));
    }).Run(ct);
}

} // namespace tessmark
