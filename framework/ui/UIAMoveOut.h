#pragma once
// Show or hide animation that slides a rectangle by one whole screen. The show variant puts the
// rectangle one screen away on the "from" side in BeforeStart and slides it home (offsets 0, 0);
// the hide variant slides it from where it stands to one screen away on the "to" side. Offsets
// are moved in screen pixels, through an ease-in-out curve, on unscaled time. ResetDefaultState
// puts both offsets back to (0, 0): the rectangle is meant to stretch over its parent at rest.
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "framework/ui/UIAnimation.h"

namespace engine {
class RectTransform;
}

namespace tessmark {

class UIAMoveOut : public UIAnimation {
public:
    using Base = UIAnimation;

    enum class ScreenSide { Bottom = 0, Up = 1, Left = 2, Right = 3 };

    // Without a target the parent's rectangle slides, as the template default.
    void Setup(engine::RectTransform* targetRT, bool hideVariant, ScreenSide from, ScreenSide to, float duration);
    // The curve of the slide; the framework's ease-in-out unless the game gives its own.
    CorCol::Curve Easing = EaseInOutCurve();

    // One whole screen towards side, in pixels; min and max are the same. A side outside the four
    // raises an argument-out-of-range error naming "side".
    static engine::Vector2 GetOffsetMin(ScreenSide side);
    static engine::Vector2 GetOffsetMax(ScreenSide side);

    void BeforeStart() override;
    void ResetDefaultState() override;
    engine::Task<void> Play(engine::CancellationToken ct) override;

    void Awake() override;

private:
    engine::Handle<engine::RectTransform> _targetRT;
    bool _hideVariant = false;
    ScreenSide _from = ScreenSide::Bottom;
    ScreenSide _to = ScreenSide::Bottom;
    float _duration = 0.0f; // seconds of unscaled time
    engine::Vector2 _targetOffsetMin{0.0f, 0.0f};
    engine::Vector2 _targetOffsetMax{0.0f, 0.0f};
};

} // namespace tessmark
