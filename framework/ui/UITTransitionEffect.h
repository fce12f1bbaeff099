#pragma once
// The effect transition: the transition's image is revealed by its effect factor (0 hidden, 1
// fully shown) over OneWayDuration of unscaled time, the windows change hands while it covers the
// screen (for as long as taskToAwait takes, and at least HiddenDuration of scaled time), then it
// is taken away again the same way. The effect factor is the image's fill amount: the template
// gives the image the fill method of its effect (a wipe, a radial sweep).
#include "engine/core/Handle.h"
#include "engine/tasks/CancellationToken.h"
#include "framework/ui/UITransition.h"

namespace engine {
class Image;
}

namespace tessmark {

class UITTransitionEffect : public UITransition {
public:
    using Base = UITransition;

    void Setup(engine::Image* transitionEffect, float oneWayDuration = 0.3f, float hiddenDuration = 0.2f);
    float EffectFactor() const;

protected:
    void BeforeStart() override;
    engine::Task<void> Transition(UIWindow* currentWindow, UIWindow* nextWindow, TaskFactory taskToAwait) override;

private:
    engine::Task<void> Move(bool reveal, engine::CancellationToken token);
    void SetEffectFactor(float factor);

    engine::Handle<engine::Image> _transitionEffect;
    float _oneWayDuration = 0.3f; // seconds of unscaled time
    float _hiddenDuration = 0.2f; // seconds of scaled time
};

} // namespace tessmark
