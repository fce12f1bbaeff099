/*
 * Hides a window change behind a scaled image: the image moves to its filled scale, a cover object
 * is switched on, the windows are swapped, and the motion runs backwards. Setup has to come before
 * BeforeStart, which puts both objects in the resting state that Transition starts from and
 * returns to.
 */
#include "framework/ui/UITImageWithEmptyCenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/RectTransform.h"
#include "framework/utilities/CorCol.h"

#include <algorithm>

namespace tessmark {

namespace {
engine::Task<void> ScaledDelay(double seconds, engine::CancellationToken token) {
    co_await engine::Tasks::Delay(seconds, engine::DelayType::Scaled, std::move(token));
}
} // namespace

void UITImageWithEmptyCenter::Setup(engine::RectTransform* scaledRT, engine::GameObject* filledO, float notFilledScale,
                                     float filledScale, float oneWayDuration, float hiddenDuration) {
    _scaledRT = scaledRT;
    _filledO = filledO;
    _notFilledScale = notFilledScale;
    _filledScale = filledScale;
    _oneWayDuration = oneWayDuration;
    _hiddenDuration = hiddenDuration;
}

void UITImageWithEmptyCenter::SetScale(float scale) {
    if (engine::RectTransform* rect = _scaledRT.Get()) rect->GetGameObject()->GetTransform()->SetLocalScale({scale, scale, scale});
}

void UITImageWithEmptyCenter::BeforeStart() {
    SetScale(_notFilledScale);
    if (engine::GameObject* cover = _filledO.Get()) cover->SetActive(false);
}

// The callback runs on later frames, so it checks a handle before touching this object. Going from
// 3 to 1, v = 0.25 gives 2.5; clamping keeps the scale between the two ends.
engine::Task<void> UITImageWithEmptyCenter::Move(float from, float to, engine::CancellationToken token) {
    engine::Handle<UITImageWithEmptyCenter> self(this);
    return CorCol::LerpValue01(_oneWayDuration, TimeScaleType::NORMAL, [self, from, to](float v) {
        if (self) self->SetScale(from + std::clamp(v, 0.0f, 1.0f) * (to - from));
    }).Run(std::move(token));
}

engine::Task<void> UITImageWithEmptyCenter::Transition(UIWindow* currentWindow, UIWindow* nextWindow, TaskFactory taskToAwait) {
    (void)currentWindow;
    (void)nextWindow;
    engine::Handle<UITImageWithEmptyCenter> self(this);
    const engine::CancellationToken alive = engine::Tasks::DestroyToken(this);
    co_await Move(_notFilledScale, _filledScale, alive);
    if (engine::GameObject* cover = _filledO.Get()) cover->SetActive(true);
    // The swap does not wait for taskToAwait, which is only called afterwards.
    CloseCurrentWindow.Execute();
    OpenNextWindow.Execute();
    // The slower one decides: with a hidden time of 0.5 s, a 2 s task keeps the cover for 2 s.
    co_await engine::Tasks::WhenAll(taskToAwait(), ScaledDelay(_hiddenDuration, alive));
    if (!self) co_return;
    if (engine::GameObject* cover = _filledO.Get()) cover->SetActive(false);
    co_await Move(_filledScale, _notFilledScale, alive);
}

} // namespace tessmark
