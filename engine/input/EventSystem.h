#pragma once
// Turns the frame's pointer changes (Input::FrameChanges) into pointer events: down, up, click,
// begin-drag, drag, end-drag, enter and exit, each sent to the first handler up the hierarchy from
// the topmost hit. Hits come from every enabled raycaster, UI first (higher canvas sort order,
// then later drawn), world objects after them (nearest first), so a press on UI never reaches the
// world and a drag that started on UI stays with UI. Each finger is tracked on its own.
// One per scene; when several are enabled, the first enabled one does the work (Current()).
// Runs in Update. An idle frame (no pointer change) raycasts nothing and allocates nothing.
#include "engine/core/Component.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Rect.h"

#include <vector>

namespace engine {

struct PointerInput;

class EventSystem final : public Component {
public:
    // Movement before a press becomes a drag, in points of 160 dpi: scaled by Screen density.
    float DragThreshold = 10.0f;
    float PixelDragThreshold() const;

    static EventSystem* Current();

    // A rect of screen points owned by an overlay drawn above every canvas (the developer panel):
    // a press that begins inside it reaches no handler. Empty: nothing is held back.
    static void SetOverlayRect(Rect rect) { _overlayRect = rect; }
    static Rect OverlayRect() { return _overlayRect; }

    // Every hit under the pointer, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& out);
    // Whether the pointer (-1: mouse) is over something a UI raycaster hit.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The pointer's data while it is tracked, else nullptr.
    const PointerEventData* GetPointerData(int pointerId) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static inline Rect _overlayRect{};

    struct Pointer {
        PointerEventData Data;
        bool Active = false;
        bool OverUi = false;
    };

    Pointer& GetPointer(int id);
    void Process(const PointerInput& change);
    void Press(Pointer& pointer);
    void Move(Pointer& pointer);
    void Release(Pointer& pointer, bool cancelled);
    void UpdateHit(Pointer& pointer);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);

    std::vector<Pointer> _pointers;
    std::vector<RaycastResult> _hits;
};

} // namespace engine
