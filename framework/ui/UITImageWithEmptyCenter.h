#pragma once
// The iris transition: an image with a hole in its centre grows over the screen (scaled time),
// a full cover takes over, the windows change hands while the screen is covered (for as long as
// taskToAwait takes, and at least HiddenDuration), then the image shrinks open again. The image
// and the cover are the template's; this component only scales the one and shows the other.
#include "engine/core/Handle.h"
#include "engine/tasks/CancellationToken.h"
#include "framework/ui/UITransition.h"

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace tessmark {

class UITImageWithEmptyCenter : public UITransition {
public:
    using Base = UITransition;

    void Setup(engine::RectTransform* scaledRT, engine::GameObject* filledO, float notFilledScale, float filledScale,
               float oneWayDuration, float hiddenDuration);

protected:
    void BeforeStart() override;
    engine::Task<void> Transition(UIWindow* currentWindow, UIWindow* nextWindow, TaskFactory taskToAwait) override;

private:
    engine::Task<void> Move(float from, float to, engine::CancellationToken token);
    void SetScale(float scale);

    float _notFilledScale = 1.0f;
    float _filledScale = 1.0f;
    float _oneWayDuration = 0.0f; // seconds of scaled time
    float _hiddenDuration = 0.0f; // seconds of scaled time
    engine::Handle<engine::RectTransform> _scaledRT;
    engine::Handle<engine::GameObject> _filledO;
};

} // namespace tessmark
