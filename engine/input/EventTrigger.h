#pragma once
// Callbacks for pointer events on one object, added and removed at run time (also while an event
// is being dispatched: a removed entry never runs again, an added one runs from the next event).
// Entries of one kind run in the order they were added. The trigger takes every kind of event, so
// an object with one also takes presses and drags that would otherwise bubble to its parents.
#include "engine/core/Component.h"
#include "engine/input/CallbackList.h"
#include "engine/input/EventHandlers.h"

#include <array>
#include <functional>

namespace engine {

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
public:
    using Callback = std::function<void(PointerEventData&)>;

    // Answers an id for RemoveEntry.
    int AddEntry(PointerEventKind kind, Callback callback);
    void RemoveEntry(int id);
    void RemoveEntries(PointerEventKind kind);
    size_t EntryCount(PointerEventKind kind) const;

    void OnPointerDown(PointerEventData& eventData) override { Send(PointerEventKind::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Send(PointerEventKind::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Send(PointerEventKind::PointerClick, eventData); }
    void OnBeginDrag(PointerEventData& eventData) override { Send(PointerEventKind::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Send(PointerEventKind::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Send(PointerEventKind::EndDrag, eventData); }
    void OnPointerEnter(PointerEventData& eventData) override { Send(PointerEventKind::PointerEnter, eventData); }
    void OnPointerExit(PointerEventData& eventData) override { Send(PointerEventKind::PointerExit, eventData); }

private:
    static constexpr size_t kKinds = 8;
    void Send(PointerEventKind kind, PointerEventData& eventData);

    // An entry's id carries its kind in the low bits, so RemoveEntry needs nothing else.
    std::array<CallbackList<PointerEventData&>, kKinds> _entries;
};

} // namespace engine
