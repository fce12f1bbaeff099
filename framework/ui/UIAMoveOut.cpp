/*
 * Slides a rectangle by writing the same displacement to both of its offsets, which moves it
 * without resizing it. BeforeStart stores the goal and, for the show variant, also puts the
 * rectangle at its starting place. Play then takes the current offsets as the start and
 * interpolates to the stored goal, so BeforeStart has to run first or the slide heads for an
 * earlier goal.
 */
#include "framework/ui/UIAMoveOut.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/RectTransform.h"
#include "framework/utilities/ArgumentError.h"

#include <algorithm>
#include <optional>

namespace tessmark {

namespace {
// On a 1920 by 1080 screen Bottom gives (0, -1080) and Right gives (1920, 0). An unknown side
// yields no vector, so BeforeStart can tell it from a zero displacement and keep its old goal.
std::optional<engine::Vector2> ScreenAway(UIAMoveOut::ScreenSide side) {
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    switch (side) {
    case UIAMoveOut::ScreenSide::Bottom: return engine::Vector2{0.0f, -height};
    case UIAMoveOut::ScreenSide::Up: return engine::Vector2{0.0f, height};
    case UIAMoveOut::ScreenSide::Left: return engine::Vector2{-width, 0.0f};
    case UIAMoveOut::ScreenSide::Right: return engine::Vector2{width, 0.0f};
    }
    ArgumentError::OutOfRange("side", static_cast<long long>(side));
    return std::nullopt;
}
} // namespace

void UIAMoveOut::Setup(engine::RectTransform* targetRT, bool hideVariant, ScreenSide from, ScreenSide to, float duration) {
    // A null argument keeps the present target; if there is none yet, Awake falls back to the
    // parent.
    if (targetRT != nullptr) _targetRT = targetRT;
    _hideVariant = hideVariant;
    _from = from;
    _to = to;
    _duration = duration;
}

void UIAMoveOut::Awake() {
    // The template default: the rectangle of the object above the animation's own.
    if (_targetRT) return;
    if (engine::GameObject* parent = GetGameObject()->GetParent()) _targetRT = parent->GetComponent<engine::RectTransform>();
}

engine::Vector2 UIAMoveOut::GetOffsetMin(ScreenSide side) { return ScreenAway(side).value_or(engine::Vector2{}); }

engine::Vector2 UIAMoveOut::GetOffsetMax(ScreenSide side) { return ScreenAway(side).value_or(engine::Vector2{}); }

void UIAMoveOut::BeforeStart() {
    engine::RectTransform* target = _targetRT.Get();
    if (!_hideVariant) {
        const std::optional<engine::Vector2> away = ScreenAway(_from);
        if (!away) return;
        _targetOffsetMin = _targetOffsetMax = {0.0f, 0.0f};
        if (target != nullptr) {
            target->SetOffsetMin(*away);
            target->SetOffsetMax(*away);
        }
        return;
    }
    const std::optional<engine::Vector2> away = ScreenAway(_to);
    if (!away) return;
    // Nothing moves yet: Play starts from where the rectangle stands, for instance halfway through
    // a cancelled show.
    _targetOffsetMin = _targetOffsetMax = *away;
}

void UIAMoveOut::ResetDefaultState() {
    if (engine::RectTransform* target = _targetRT.Get()) {
        target->SetOffsetMin({0.0f, 0.0f});
        target->SetOffsetMax({0.0f, 0.0f});
    }
}

engine::Task<void> UIAMoveOut::Play(engine::CancellationToken ct) {
    engine::RectTransform* target = _targetRT.Get();
    if (target == nullptr) return engine::Tasks::CompletedTask();
    // The rectangle can disappear between two steps, so the lambda keeps a handle and asks it each
    // time.
    engine::Handle<engine::RectTransform> rect(target);
    const engine::Vector2 fromMin = target->GetOffsetMin();
    const engine::Vector2 fromMax = target->GetOffsetMax();
    const engine::Vector2 toMin = _targetOffsetMin;
    const engine::Vector2 toMax = _targetOffsetMax;
    // Not a coroutine itself: the interpolation's own frame keeps what the steps need.
    return CorCol::LerpValue01(_duration, Easing, TimeScaleType::UNSCALED, [rect, fromMin, fromMax, toMin, toMax](float v) {
        engine::RectTransform* moving = rect.Get();
        if (moving == nullptr) return;
        // Clamping prevents overshoot: from -1080 to 0, v = 0.25 gives -810, and v = 1.2 gives 0
        // instead of 216.
        const float c = std::clamp(v, 0.0f, 1.0f);
        moving->SetOffsetMin(fromMin + (toMin - fromMin) * c);
        moving->SetOffsetMax(fromMax + (toMax - fromMax) * c);
    }).Run(std::move(ct));
}

} // namespace tessmark
