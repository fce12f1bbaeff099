#pragma once
// Reads SDL's event queue once per frame and keeps the pointer state game code asks for.
// PumpEvents runs at LoopTiming::EarlyUpdate: the app host calls it, and EnsureHooked adds it to the
// loop when nothing else does (a second call in the same frame only drains new events).
// It handles: quit and window close (Application::Quit, Escape too), focus and minimise
// (Application::SetFocused / SetPaused), resizes (the render device and Screen), the mouse, real
// fingers, and the debug panel key (F1 or backquote) as an event others subscribe to.
// SDL may mirror the mouse as a touch and a touch as the mouse; the mirrored copies are dropped,
// so one physical press is one pointer. Positions are screen pixels, origin bottom-left, y up.
// The mouse's left button counts as a touch while held, so one-finger code works with a mouse.
#include "engine/input/CallbackList.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

union SDL_Event;

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int FingerId = 0; // as PointerEventData::PointerId: -1 for the mouse
    Vector2 Position;
    Vector2 DeltaPosition;
    TouchPhase Phase = TouchPhase::Began;
};

// One change of one pointer, in the order SDL reported it; the event system replays these.
enum class PointerChange { Down, Move, Up, Cancel };
struct PointerInput {
    PointerChange Change = PointerChange::Move;
    int PointerId = 0;
    PointerButton Button = PointerButton::Left;
    Vector2 Position;
    bool IsMouse = false;
};

class Input {
public:
    static void PumpEvents();
    // Handles one SDL event as PumpEvents does (for hosts that poll the queue themselves).
    static void HandleEvent(const SDL_Event& event);
    static void EnsureHooked();

    static int TouchCount() { return static_cast<int>(_touches.size()); }
    // Out of range logs an error and answers an ended touch at the origin.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches() { return _touches; }

    static Vector2 MousePosition() { return _mousePosition; }
    static bool GetMouseButton(int button);     // 0 left, 1 right, 2 middle
    static bool GetMouseButtonDown(int button); // pressed this frame
    static bool GetMouseButtonUp(int button);   // released this frame

    // Pointer changes of this frame, oldest first; cleared by the next frame's first pump.
    static const std::vector<PointerInput>& FrameChanges() { return _changes; }

    // F1 or backquote pressed.
    static CallbackList<>& DebugKeyPressed() { return _debugKey; }

    // Forgets every pointer and listener (tests).
    static void Reset();

private:
    struct Finger {
        int64_t SdlTouch = 0;
        int64_t SdlFinger = 0;
        int Id = 0;
    };

    static void BeginFrame();
    static void HandleWindowEvent(const SDL_Event& event);
    static void PointerDown(int id, PointerButton button, Vector2 position, bool isMouse);
    static void PointerMove(int id, Vector2 position, bool isMouse);
    static void PointerUp(int id, PointerButton button, Vector2 position, bool isMouse, bool cancel);
    static Touch* FindTouch(int id);
    static Vector2 WindowToScreen(float x, float y);
    static Vector2 NormalizedToScreen(float x, float y);
    static int AllocateFingerId();

    static inline std::vector<Touch> _touches;
    static inline std::vector<Vector2> _touchStartOfFrame; // position at the frame's start, by touch index
    static inline std::vector<Finger> _fingers;
    static inline std::vector<PointerInput> _changes;
    static inline Vector2 _mousePosition;
    static inline uint32_t _mouseButtons = 0;
    static inline uint32_t _mouseDown = 0;
    static inline uint32_t _mouseUp = 0;
    static inline int64_t _pumpedFrame = -1;
    static inline uint64_t _hookGeneration = 0;
    static inline int _hookId = 0;
    static inline CallbackList<> _debugKey;
};

} // namespace engine
