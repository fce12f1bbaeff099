#pragma once
// The cross-fade between two windows: the old window and its departing window-dependent panels
// fade out while, after a delay, the new window and its arriving panels fade in, all on scaled
// time. Timeline over Duration seconds: the departing side reaches alpha 0 at
// ClosingWindowFadeEnd x Duration, and only then is the old side hidden (CloseCurrentWindow); the
// new window opens (OpenNextWindow) at OpeningWindowFadeStart x Duration, after taskToAwait has
// completed, and fades in from 0 over the rest. The old window's alpha is given back at the end.
// If taskToAwait fails, the fades stop, the old side gets its alpha back and stays shown, and the
// new window is not opened; the error reaches the caller.
#include "framework/ui/UITransition.h"

#include <string>

namespace tessmark {

struct ObjectTemplate;

class UITCrossFade : public UITransition {
public:
    using Base = UITransition;

    void Setup(float closingWindowFadeEnd, float openingWindowFadeStart, float duration);

    // A ready template: a full-screen transition canvas with a clear image that takes every
    // pointer while the transition plays, carrying a cross-fade with these settings.
    static ObjectTemplate MakeTemplate(std::string name, float closingWindowFadeEnd = 1.0f, float openingWindowFadeStart = 0.0f,
                                   float duration = 1.0f);

protected:
    engine::Task<void> Transition(UIWindow* currentWindow, UIWindow* nextWindow, TaskFactory taskToAwait) override;

private:
    float _closingWindowFadeEnd = 1.0f;
    float _openingWindowFadeStart = 0.0f;
    float _duration = 1.0f; // seconds of scaled time
};

} // namespace tessmark
