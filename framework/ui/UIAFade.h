#pragma once
// Show or hide animation that fades a canvas group from a start alpha to an end alpha, linearly,
// on unscaled time (it keeps running while the game is paused). ResetDefaultState gives the group
// back the alpha it had when the entity was created. Settings come from the template (Setup).
#include "engine/core/Handle.h"
#include "framework/ui/UIAnimation.h"

namespace engine {
class CanvasGroup;
}

namespace tessmark {

class UIAFade : public UIAnimation {
public:
    using Base = UIAnimation;

    void Setup(engine::CanvasGroup* target, float startAlpha, float endAlpha, float duration);

    engine::Task<void> OnCreation() override;
    void BeforeStart() override;
    void ResetDefaultState() override;
    engine::Task<void> Play(engine::CancellationToken ct) override;

private:
    void SetAlpha(float alpha);

    engine::Handle<engine::CanvasGroup> _target;
    float _startAlpha = 0.0f;
    float _endAlpha = 1.0f;
    float _duration = 0.0f; // seconds of unscaled time
    float _defaultAlpha = 1.0f;
};

} // namespace tessmark
