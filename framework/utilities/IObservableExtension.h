#pragma once
// Click streams of buttons. OnThrottledClickAsObservable lets a click through and drops the ones that
// follow until throttleTime seconds of scaled time have passed (so nothing passes while the time
// scale is 0); the game passes 0.5 s everywhere. OnFirstClickAsObservable delivers one click and
// completes. A stream of a button that dies delivers nothing more; ending the subscription removes
// its listener from the button.
#include "engine/reactive/Observable.h"
#include "engine/reactive/Unit.h"

namespace engine {
class Button;
}

namespace tessmark {

class IObservableExtension {
public:
    static engine::Observable<engine::Unit> OnClickAsObservable(engine::Button* button);
    static engine::Observable<engine::Unit> OnThrottledClickAsObservable(engine::Button* button, float throttleTime);
    static engine::Observable<engine::Unit> OnFirstClickAsObservable(engine::Button* button);
};

} // namespace tessmark
