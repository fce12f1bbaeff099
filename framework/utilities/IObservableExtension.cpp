/*
 * Turns a button's click listeners into streams. The plain stream is the base: subscribing adds a
 * listener and disposing removes it by its id. The throttled and first-click streams are operators
 * laid over it.
 */
#include "framework/utilities/IObservableExtension.h"

#include "engine/core/Handle.h"
#include "engine/reactive/Disposable.h"
#include "engine/ui/Button.h"
#include "framework/utilities/ArgumentError.h"

namespace tessmark {

engine::Observable<engine::Unit> IObservableExtension::OnClickAsObservable(engine::Button* button) {
    if (button == nullptr) ArgumentError::Null("button");
    engine::Handle<engine::Button> target(button);
    return engine::Observable<engine::Unit>::Create(
        [target](engine::Observable<engine::Unit>::OnNextFn onNext, engine::Observable<engine::Unit>::OnCompletedFn) {
            engine::Button* live = target.Get();
            // A button gone before the subscription gets no listener, and this stream then neither
            // emits nor completes.
            if (live == nullptr) return engine::Disposable();
            const int id = live->OnClick.Add([onNext] { onNext(engine::Unit{}); });
            // The handle is asked again here, because the button may have died since the listener
            // was added.
            return engine::Disposable::Create([target, id] {
                if (engine::Button* still = target.Get()) still->OnClick.Remove(id);
            });
        });
}

engine::Observable<engine::Unit> IObservableExtension::OnThrottledClickAsObservable(engine::Button* button, float throttleTime) {
    return OnClickAsObservable(button).ThrottleFirst(throttleTime, engine::DelayType::Scaled);
}

engine::Observable<engine::Unit> IObservableExtension::OnFirstClickAsObservable(engine::Button* button) {
    return OnClickAsObservable(button).First();
}

} // namespace tessmark
