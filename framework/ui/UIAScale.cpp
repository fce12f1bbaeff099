/*
 * Applies one number to all three axes of the target's local scale and skips the write when there
 * is no target. OnCreation records the scale that ResetDefaultState returns to, so it has to run
 * first; otherwise the reset writes 1.
 */
#include "framework/ui/UIAScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace tessmark {

void UIAScale::Setup(engine::RectTransform* scaleTarget, float startScale, float endScale, float duration) {
    _scaleTarget = scaleTarget;
    _startScale = startScale;
    _endScale = endScale;
    _duration = duration;
}

void UIAScale::SetScale(float scale) {
    if (engine::RectTransform* target = _scaleTarget.Get()) target->GetGameObject()->GetTransform()->SetLocalScale({scale, scale, scale});
}

engine::Task<void> UIAScale::OnCreation() {
    if (engine::RectTransform* target = _scaleTarget.Get()) _defaultScale = target->GetGameObject()->GetTransform()->GetLocalScale().x;
    return engine::Tasks::CompletedTask();
}

void UIAScale::BeforeStart() { SetScale(_startScale); }

void UIAScale::ResetDefaultState() { SetScale(_defaultScale); }

engine::Task<void> UIAScale::Play(engine::CancellationToken ct) {
    engine::Handle<UIAScale> self(this);
    return CorCol::LerpValue01(_duration, Easing, TimeScaleType::UNSCALED, [self](float v) {
        // From 0.5 to 1.0, v = 0.5 gives 0.75. The handle is tested on each step because the
        // animation may be destroyed while the interpolation runs.
        if (self) self->SetScale(self->_startScale + std::clamp(v, 0.0f, 1.0f) * (self->_endScale - self->_startScale));
    }).Run(ct);
}

} // namespace tessmark
