/*
 * Turns the frame's pointer changes into handler calls on game objects. Update hands each change
 * from Input to Process, which finds the pointer's slot and runs Press, Move or Release; these
 * begin with UpdateHit, so they work on a fresh raycast. The slot's PointerEventData lives on
 * between frames and carries the press, drag and hover targets from one change to the next.
 * Handlers may change the scene, so targets are read again through Get after handlers have run.
 */
#include "engine/input/EventSystem.h"

#include "engine/core/Time.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {
// Enabled systems in the order they were enabled. Only the first handles input; when it is
// disabled, the next one takes over.
std::vector<EventSystem*> g_systems;

// 160 dpi is the density at which one point is one pixel.
constexpr float kBaseDpi = 160.0f;
// Two clicks closer than this count as a double click.
constexpr double kDoubleClickSeconds = 0.3;

// True when a lies on top of b. Each key counts only when the ones before it tie: a UI hit beats a
// world hit at any distance, and sort order 5 beats 2 whatever the depths. A hit whose module is
// gone ranks as UI.
bool IsAbove(const RaycastResult& a, const RaycastResult& b) {
    const BaseRaycaster* moduleA = a.Module.Get();
    const BaseRaycaster* moduleB = b.Module.Get();
    bool worldA = moduleA != nullptr && moduleA->IsWorld();
    bool worldB = moduleB != nullptr && moduleB->IsWorld();
    if (worldA != worldB) return !worldA;
    if (a.SortOrder != b.SortOrder) return a.SortOrder > b.SortOrder;
    if (a.Depth != b.Depth) return a.Depth > b.Depth;
    return a.Distance < b.Distance;
}

// The nearest object that is an ancestor of both, where an object counts as its own ancestor. Null
// when either is null or they share no root; the enter and exit walks then run to the top.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x != nullptr; x = x->GetParent())
        for (GameObject* y = b; y != nullptr; y = y->GetParent())
            if (x == y) return x;
    return nullptr;
}
} // namespace

// A DragThreshold of 10 is 20 pixels at 320 dpi, so the finger travels about the same physical
// distance on every screen.
float EventSystem::PixelDragThreshold() const { return DragThreshold * Screen::Dpi() / kBaseDpi; }

EventSystem* EventSystem::Current() { return g_systems.empty() ? nullptr : g_systems.front(); }

void EventSystem::OnEnable() {
    g_systems.push_back(this);
    Input::EnsureHooked();
    // Room for a few fingers and many overlapping hits, so pointer frames do not allocate.
    _pointers.reserve(8);
    _hits.reserve(64);
}

// Leaves the list first, so Current() no longer returns this system while the handlers below run.
// The releases count as cancelled and send no click.
void EventSystem::OnDisable() {
    std::erase(g_systems, this);
    // Pointers in flight end where they are: handlers expecting an up or end-drag get one.
    for (Pointer& pointer : _pointers)
        if (pointer.Active && pointer.Data.IsPressed) Release(pointer, true);
    _pointers.clear();
}

// Replaces the contents of out, topmost hit first. The stable sort leaves full ties in the order
// the raycasters were enabled.
void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
    out.clear();
    const auto& raycasters = BaseRaycaster::All();
    for (size_t i = 0; i < raycasters.size(); ++i)
        if (raycasters[i]->IsActiveAndEnabled()) raycasters[i]->Raycast(eventData, out);
    std::stable_sort(out.begin(), out.end(), IsAbove);
}

// Answers from the pointer's last UpdateHit without a new raycast. World hits and unknown ids give
// false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const Pointer& pointer : _pointers)
        if (pointer.Active && pointer.Data.PointerId == pointerId) return pointer.OverUi;
    return false;
}

// The result points into _pointers, so it holds only until the slot is reused or the vector grows;
// copy what must last.
const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    for (const Pointer& pointer : _pointers)
        if (pointer.Active && pointer.Data.PointerId == pointerId) return &pointer.Data;
    return nullptr;
}

// Reuses a finished slot before growing the vector, and resets it whole so nothing of the earlier
// finger remains. Growing may move the slots, so no reference to another slot may be kept across
// this call.
EventSystem::Pointer& EventSystem::GetPointer(int id) {
    for (Pointer& pointer : _pointers)
        if (pointer.Active && pointer.Data.PointerId == id) return pointer;
    for (Pointer& pointer : _pointers)
        if (!pointer.Active) {
            pointer = Pointer{};
            pointer.Active = true;
            pointer.Data.PointerId = id;
            return pointer;
        }
    _pointers.push_back(Pointer{});
    _pointers.back().Active = true;
    _pointers.back().Data.PointerId = id;
    return _pointers.back();
}

void EventSystem::Update() {
    if (Current() != this) return;
    const auto& changes = Input::FrameChanges();
    for (size_t i = 0; i < changes.size(); ++i) Process(changes[i]);
}

void EventSystem::Process(const PointerInput& change) {
    Pointer& pointer = GetPointer(change.PointerId);
    PointerEventData& data = pointer.Data;
    data.Reset();
    // Must be taken before Position is overwritten: from (100, 50) to (112, 45) gives (12, -5). A
    // Down has not travelled from anywhere, so it gets zero.
    data.Delta = change.Position - data.Position;
    if (change.Change == PointerChange::Down) data.Delta = {};
    data.Position = change.Position;
    data.TouchCount = Input::TouchCount();
    switch (change.Change) {
    case PointerChange::Down:
        // A second Down during a press is ignored, so the first keeps its button and targets.
        if (data.IsPressed) break;
        // A press that begins inside the overlay rectangle reaches no handler. A rectangle without
        // width or height turns the check off.
        if (_overlayRect.width > 0.0f && _overlayRect.height > 0.0f && _overlayRect.Contains(change.Position)) break;
        data.Button = change.Button;
        Press(pointer);
        break;
    case PointerChange::Move: Move(pointer); break;
    case PointerChange::Up:
    case PointerChange::Cancel:
        if (!data.IsPressed) break;
        Release(pointer, change.Change == PointerChange::Cancel);
        // A finger that lifts is gone; the mouse stays, still hovering.
        if (!change.IsMouse) {
            // A null target sends exits from the hovered object all the way up.
            HandleEnterExit(data, nullptr);
            pointer.Active = false;
        }
        break;
    }
}

void EventSystem::UpdateHit(Pointer& pointer) {
    RaycastAll(pointer.Data, _hits);
    // With no hits the old raycast is cleared, so a pointer over empty space does not keep its
    // last target.
    pointer.Data.PointerCurrentRaycast = _hits.empty() ? RaycastResult{} : _hits.front();
    const BaseRaycaster* module = pointer.Data.PointerCurrentRaycast.Module.Get();
    pointer.OverUi = pointer.Data.PointerCurrentRaycast.IsValid() && module != nullptr && !module->IsWorld();
}

void EventSystem::Press(Pointer& pointer) {
    PointerEventData& data = pointer.Data;
    UpdateHit(pointer);
    GameObject* hit = data.PointerCurrentRaycast.Object.Get();
    HandleEnterExit(data, hit);

    // Filled in before OnPointerDown, so handlers can read where and on what the press began.
    // PointerPress and PointerDrag for this press are set only after it.
    data.IsPressed = true;
    data.EligibleForClick = true;
    data.Dragging = false;
    data.PressPosition = data.Position;
    data.PointerPressRaycast = data.PointerCurrentRaycast;
    data.RawPointerPress = hit;

    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    // An object that only takes clicks still owns the press, so its click can be matched on release.
    if (press == nullptr) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

    double now = Time::UnscaledTime();
    if (press != nullptr && press == data.PointerPress.Get() && now - data.ClickTime < kDoubleClickSeconds)
        ++data.ClickCount;
    else
        data.ClickCount = 1;
    data.ClickTime = now;
    data.PointerPress = press;
    // Searched separately from the press target: pressing a button inside a scrolling list can
    // give the press to the button and the drag to the list.
    data.PointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
}

void EventSystem::Move(Pointer& pointer) {
    PointerEventData& data = pointer.Data;
    UpdateHit(pointer);
    // Enter and exit follow the finger during a drag too: dragging a road from one city to another
    // picks its target by what the finger enters.
    HandleEnterExit(data, data.PointerCurrentRaycast.Object.Get());
    if (!data.IsPressed) return;

    GameObject* drag = data.PointerDrag.Get();
    if (drag == nullptr) return;
    if (!data.Dragging) {
        float threshold = PixelDragThreshold();
        // Compares squares to avoid a root. With a threshold of 20, a move of (12, 16) gives 400
        // and starts the drag, while (12, 15) gives 369 and waits.
        if ((data.Position - data.PressPosition).SqrMagnitude() < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
        data.Dragging = true;
        // Once a drag has begun, lifting the finger sends no click, even back over the pressed
        // object.
        data.EligibleForClick = false;
        // A press on something that is not what drags is over: it gets its release now.
        if (GameObject* press = data.PointerPress.Get(); press != nullptr && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
            data.PointerPress = nullptr;
        }
    }
    // Read again because the handlers above may have removed the target. The move that begins a
    // drag also delivers its first OnDrag.
    if (GameObject* target = data.PointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& handler) { handler.OnDrag(data); });
}

// Sends up, then click, then end-drag. A cancelled release skips only the click.
void EventSystem::Release(Pointer& pointer, bool cancelled) {
    PointerEventData& data = pointer.Data;
    UpdateHit(pointer);
    GameObject* hit = data.PointerCurrentRaycast.Object.Get();

    if (GameObject* press = data.PointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    // The click needs the object under the finger to lead to the same click handler as the press:
    // sliding off a button loses it, while lifting over another child of that button keeps it.
    GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    GameObject* press = data.PointerPress.Get();
    if (!cancelled && data.EligibleForClick && press != nullptr && press == clickTarget)
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    if (data.Dragging) {
        if (GameObject* drag = data.PointerDrag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    }

    // Cleared only after the handlers have run, so they still see the press and drag they are
    // ending.
    data.IsPressed = false;
    data.EligibleForClick = false;
    data.Dragging = false;
    data.PointerPress = nullptr;
    data.RawPointerPress = nullptr;
    data.PointerDrag = nullptr;
    if (data.PointerId == -1) HandleEnterExit(data, hit);
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* oldEnter = data.PointerEnter.Get();
    if (oldEnter == newEnter) return;
    GameObject* root = CommonRoot(oldEnter, newEnter);
    // Exits from the old object up to the shared ancestor, then enters from the new one up to it:
    // moving between two children of a panel leaves the panel entered.
    for (GameObject* object = oldEnter; object != nullptr && object != root; object = object->GetParent())
        ExecuteEvents::Execute<IPointerExitHandler>(object, [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
    // Changed between the two walks, so exit handlers still see the old object here and enter
    // handlers the new one. Moving from a child to its own parent sends one exit and no enter,
    // since the parent is the shared ancestor.
    data.PointerEnter = newEnter;
    for (GameObject* object = newEnter; object != nullptr && object != root; object = object->GetParent())
        ExecuteEvents::Execute<IPointerEnterHandler>(object, [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
}

} // namespace engine
