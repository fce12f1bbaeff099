/*
 * Keeps one callback list per event kind and runs the matching list when a handler method forwards
 * an event.
 */
#include "engine/input/EventTrigger.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace engine {

// The id packs list and kind together: list id 3 under kind index 2 gives 3 * 8 + 2 = 26, which
// RemoveEntry splits back into 26 % 8 = 2 and 26 / 8 = 3.
int EventTrigger::AddEntry(PointerEventKind kind, Callback callback) {
    size_t index = static_cast<size_t>(kind);
    ENGINE_ASSERT(index < kKinds && callback, "EventTrigger", "AddEntry needs a known kind and a callback", 0);
    int listId = _entries[index].Add(std::move(callback));
    return listId * static_cast<int>(kKinds) + static_cast<int>(index);
}

void EventTrigger::RemoveEntry(int id) {
    // AddEntry answers 0 when its check fails, so passing that id on does nothing.
    if (id <= 0) return;
    _entries[static_cast<size_t>(id) % kKinds].Remove(id / static_cast<int>(kKinds));
}

void EventTrigger::RemoveEntries(PointerEventKind kind) {
    size_t index = static_cast<size_t>(kind);
    if (index < kKinds) _entries[index].Clear();
}

size_t EventTrigger::EntryCount(PointerEventKind kind) const {
    size_t index = static_cast<size_t>(kind);
    return index < kKinds ? _entries[index].Count() : 0;
}

void EventTrigger::Send(PointerEventKind kind, PointerEventData& eventData) {
    _entries[static_cast<size_t>(kind)].Invoke(eventData);
}

} // namespace engine
