#pragma once
// Lets code attach and remove pointer handlers on an object at run time, through the engine's
// event trigger on the same object. Entries accumulate: two SetTrigger calls for one event type
// give two entries, run in the order added; a missing callback or command adds nothing.
// ReplaceTrigger removes the type's entries first. ResetTriggers removes every entry, also those
// the template set; it also runs when the object is destroyed.
#include "engine/core/Handle.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventTrigger.h"
#include "engine/reactive/ReactiveCommand.h"
#include "framework/utilities/MBWithLog.h"

#include <functional>

namespace engine {
class PointerEventData;
}

namespace tessmark {

class Triggerable : public MBWithLog {
public:
    using Base = MBWithLog;
    using Callback = std::function<void(engine::PointerEventData&)>;
    using Command = engine::ReactiveCommand<engine::PointerEventData*>;

    // The object's event trigger, looked up again when the cached one no longer exists.
    engine::EventTrigger* Trigger();

    void SetTrigger(engine::PointerEventKind type, Callback callback);
    // The command is executed with the event data; it must outlive the entry (or be removed first).
    void SetTrigger(engine::PointerEventKind type, Command* command);
    void ReplaceTrigger(engine::PointerEventKind type, Callback callback);
    void ReplaceTrigger(engine::PointerEventKind type, Command* command);
    void RemoveTrigger(engine::PointerEventKind type);
    void ResetTriggers();

    void OnDestroy() override;

private:
    engine::Handle<engine::EventTrigger> _trigger;
};

} // namespace tessmark
