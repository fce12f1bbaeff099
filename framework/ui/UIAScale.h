#pragma once
// Show or hide animation that scales a rectangle uniformly from a start to an end scale through an
// ease-in-out curve, on unscaled time. ResetDefaultState gives back the x scale the rectangle had
// when the entity was created, on all three axes.
#include "engine/core/Handle.h"
#include "framework/ui/UIAnimation.h"

namespace engine {
class RectTransform;
}

namespace tessmark {

class UIAScale : public UIAnimation {
public:
    using Base = UIAnimation;

    void Setup(engine::RectTransform* scaleTarget, float startScale, float endScale, float duration);
    // The curve of the scale; the framework's ease-in-out unless the game gives its own.
    CorCol::Curve Easing = EaseInOutCurve();

    engine::Task<void> OnCreation() override;
    void BeforeStart() override;
    void ResetDefaultState() override;
    engine::Task<void> Play(engine::CancellationToken ct) override;

private:
    void SetScale(float scale);

    engine::Handle<engine::RectTransform> _scaleTarget;
    float _startScale = 0.0f;
    float _endScale = 1.0f;
    float _duration = 0.0f; // seconds of unscaled time
    float _defaultScale = 1.0f;
};

} // namespace tessmark
