/*
 * Turns SDL events into the state game code polls and into an ordered list of pointer changes.
 * Control runs from PumpEvents through HandleEvent into PointerDown, PointerMove and PointerUp,
 * which append to the change list and keep the touch list in step with it. The first pump or event
 * of a new frame has to go through BeginFrame before anything is recorded, because that clears
 * what belonged to the frame before. The state is static and changed without locks, so calls
 * belong on one thread.
 */
#include "engine/input/Input.h"

#include "engine/core/Assert.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screen.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {
// Mouse ids count down from here by button (left -1, right -2, middle -3), so they cannot collide
// with finger ids, which start at 0.
constexpr int kMouseId = -1;

uint32_t ButtonBit(PointerButton button) { return 1u << static_cast<int>(button); }

bool ToButton(uint8_t sdlButton, PointerButton& out) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: out = PointerButton::Left; return true;
    case SDL_BUTTON_RIGHT: out = PointerButton::Right; return true;
    case SDL_BUTTON_MIDDLE: out = PointerButton::Middle; return true;
    default: return false;
    }
}
} // namespace

// Registers the pump once per loop generation. When PlayerLoop reports a new generation the stored
// hook id no longer counts, and the callback is added again.
void Input::EnsureHooked() {
    if (_hookId != 0 && _hookGeneration == PlayerLoop::Generation()) return;
    _hookGeneration = PlayerLoop::Generation();
    _hookId = PlayerLoop::AddCallback(LoopTiming::EarlyUpdate, [] { PumpEvents(); });
}

// The hook fields are left alone, so a pump already registered with the loop is not added a second
// time. Listeners of the debug key are dropped too.
void Input::Reset() {
    _touches.clear();
    _touchStartOfFrame.clear();
    _fingers.clear();
    _changes.clear();
    _mousePosition = {};
    _mouseButtons = _mouseDown = _mouseUp = 0;
    _pumpedFrame = -1;
    _debugKey.Clear();
}

void Input::BeginFrame() {
    // Touches that ended last frame are gone; the rest start the frame at rest.
    std::erase_if(_touches, [](const Touch& touch) { return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled; });
    // _touchStartOfFrame runs parallel to _touches by index, so it is resized and refilled right
    // after the erase has shifted the touches.
    _touchStartOfFrame.resize(_touches.size());
    for (size_t i = 0; i < _touches.size(); ++i) {
        _touches[i].Phase = TouchPhase::Stationary;
        _touches[i].DeltaPosition = {};
        _touchStartOfFrame[i] = _touches[i].Position;
    }
    _changes.clear();
    // Only the pressed and released edges are cleared; _mouseButtons carries held buttons over
    // into the new frame.
    _mouseDown = _mouseUp = 0;
}

void Input::PumpEvents() {
    if ((SDL_WasInit(SDL_INIT_EVENTS) & SDL_INIT_EVENTS) == 0 && SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        Log::Error(LogCategory{"Input"}, fmt::format("SDL events could not start: {}", SDL_GetError()));
        return;
    }
    // A second pump in the same frame skips BeginFrame, so changes and edges gathered earlier in
    // the frame survive.
    if (_pumpedFrame != Time::FrameCount()) {
        _pumpedFrame = Time::FrameCount();
        BeginFrame();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) HandleEvent(event);
}

// With a window 800 points wide and a screen 1600 pixels wide, x = 100 becomes 200. Without a
// device or window, or with a zero-sized window, the scale stays 1.
Vector2 Input::WindowToScreen(float x, float y) {
    // Mouse coordinates are window points; the screen is device pixels, which differ on high-density displays.
    float scaleX = 1.0f, scaleY = 1.0f;
    if (RenderDevice* device = RenderDevice::Current(); device != nullptr && device->NativeWindow() != nullptr) {
        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSize(device->NativeWindow(), &windowWidth, &windowHeight);
        if (windowWidth > 0 && windowHeight > 0) {
            scaleX = static_cast<float>(Screen::Width()) / static_cast<float>(windowWidth);
            scaleY = static_cast<float>(Screen::Height()) / static_cast<float>(windowHeight);
        }
    }
    return Screen::DeviceToScreen({x * scaleX, y * scaleY});
}

// SDL reports finger positions as fractions of the window, so x = 0.5 on a 1080 pixel wide screen
// becomes 540.
Vector2 Input::NormalizedToScreen(float x, float y) {
    return Screen::DeviceToScreen({x * static_cast<float>(Screen::Width()), y * static_cast<float>(Screen::Height())});
}

// With fingers 0, 1 and 2 down, lifting 1 frees that id and the next finger gets 1 again, not 3.
int Input::AllocateFingerId() {
    // The lowest id no finger holds, as phones number fingers.
    for (int id = 0;; ++id) {
        bool used = std::any_of(_fingers.begin(), _fingers.end(), [id](const Finger& finger) { return finger.Id == id; });
        if (!used) return id;
    }
}

// Ended touches stay listed until the next frame and their id may already be reused, so they have
// to be skipped here.
Touch* Input::FindTouch(int id) {
    for (Touch& touch : _touches)
        if (touch.FingerId == id && touch.Phase != TouchPhase::Ended && touch.Phase != TouchPhase::Canceled) return &touch;
    return nullptr;
}

// The change is recorded for every button, but only fingers and the left mouse button become
// touches. Both vectors grow together to keep their indices matched.
void Input::PointerDown(int id, PointerButton button, Vector2 position, bool isMouse) {
    _changes.push_back({PointerChange::Down, id, button, position, isMouse});
    if (isMouse && button != PointerButton::Left) return;
    if (FindTouch(id) != nullptr) return;
    _touches.push_back({id, position, {}, TouchPhase::Began});
    _touchStartOfFrame.push_back(position);
}

// The change is recorded even when no touch matches, which is how a hovering mouse gets reported.
void Input::PointerMove(int id, Vector2 position, bool isMouse) {
    _changes.push_back({PointerChange::Move, id, PointerButton::Left, position, isMouse});
    for (size_t i = 0; i < _touches.size(); ++i) {
        Touch& touch = _touches[i];
        if (touch.FingerId != id || touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled) continue;
        touch.Position = position;
        // Measured from the frame's start, not from the last event: a touch that starts at x = 100
        // and moves to 104, then 110, ends with a delta of 10.
        touch.DeltaPosition = position - _touchStartOfFrame[i];
        // A touch that began this frame keeps Began, so its first frame is not mistaken for a
        // later move.
        if (touch.Phase != TouchPhase::Began) touch.Phase = TouchPhase::Moved;
    }
}

// The touch is only marked here and stays in the list, so code running later in the frame can
// still see that it ended. BeginFrame removes it.
void Input::PointerUp(int id, PointerButton button, Vector2 position, bool isMouse, bool cancel) {
    _changes.push_back({cancel ? PointerChange::Cancel : PointerChange::Up, id, button, position, isMouse});
    if (isMouse && button != PointerButton::Left) return;
    for (size_t i = 0; i < _touches.size(); ++i) {
        Touch& touch = _touches[i];
        if (touch.FingerId != id || touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled) continue;
        touch.Position = position;
        touch.DeltaPosition = position - _touchStartOfFrame[i];
        touch.Phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
    }
}

void Input::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocused(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: Application::SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED: Application::SetPaused(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
        if (RenderDevice* device = RenderDevice::Current(); device != nullptr && !device->IsHeadless()) {
            device->RefreshSize();
        } else if (event.window.data1 > 0 && event.window.data2 > 0) {
            // Headless there is no window to read back: the event carries the size.
            if (device != nullptr)
                device->Resize(event.window.data1, event.window.data2);
            else
                Screen::SetSize(event.window.data1, event.window.data2);
        }
        break;
    default: break;
    }
}

// The frame check is repeated here because a host may feed events without calling PumpEvents;
// otherwise the previous frame's changes would still be in the list.
void Input::HandleEvent(const SDL_Event& event) {
    if (_pumpedFrame != Time::FrameCount()) {
        _pumpedFrame = Time::FrameCount();
        BeginFrame();
    }
    switch (event.type) {
    case SDL_QUIT: Application::Quit(); break;
    case SDL_APP_WILLENTERBACKGROUND: Application::SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: Application::SetPaused(false); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event); break;
    case SDL_KEYDOWN:
        // Key repeats are ignored, so holding F1 invokes the debug listeners once.
        if (event.key.repeat != 0) break;
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            Application::Quit();
        else if (event.key.keysym.sym == SDLK_F1 || event.key.keysym.sym == SDLK_BACKQUOTE)
            _debugKey.Invoke();
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // A touch that SDL also reports as the mouse is handled as the finger it is.
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        PointerButton button;
        if (!ToButton(event.button.button, button)) break;
        _mousePosition = WindowToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        int id = kMouseId - static_cast<int>(button);
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            // A second down for a held button, or an up for one that is not held, is dropped, so
            // downs and ups stay paired for each id.
            if ((_mouseButtons & ButtonBit(button)) != 0) break;
            _mouseButtons |= ButtonBit(button);
            _mouseDown |= ButtonBit(button);
            PointerDown(id, button, _mousePosition, true);
        } else {
            if ((_mouseButtons & ButtonBit(button)) == 0) break;
            _mouseButtons &= ~ButtonBit(button);
            // The down bit is left set, so a click that starts and finishes within one frame
            // answers true to both GetMouseButtonDown and GetMouseButtonUp.
            _mouseUp |= ButtonBit(button);
            PointerUp(id, button, _mousePosition, true, false);
        }
        break;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        _mousePosition = WindowToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        // Motion is reported under the left button's id whichever buttons are held.
        PointerMove(kMouseId, _mousePosition, true);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // A mouse that SDL also reports as a finger is handled as the mouse it is.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        Vector2 position = NormalizedToScreen(event.tfinger.x, event.tfinger.y);
        // A finger is identified by touch device and finger id together. Motion or release of a
        // finger with no recorded press finds no entry and is ignored.
        auto found = std::find_if(_fingers.begin(), _fingers.end(), [&](const Finger& finger) {
            return finger.SdlTouch == event.tfinger.touchId && finger.SdlFinger == event.tfinger.fingerId;
        });
        if (event.type == SDL_FINGERDOWN) {
            if (found != _fingers.end()) break;
            int id = AllocateFingerId();
            _fingers.push_back({event.tfinger.touchId, event.tfinger.fingerId, id});
            PointerDown(id, PointerButton::Left, position, false);
        } else if (found != _fingers.end()) {
            int id = found->Id;
            if (event.type == SDL_FINGERMOTION) {
                PointerMove(id, position, false);
            } else {
                // The id was copied out first because erasing invalidates found. From here on the
                // id is free for the next finger.
                _fingers.erase(found);
                PointerUp(id, PointerButton::Left, position, false, false);
            }
        }
        break;
    }
    default: break;
    }
}

Touch Input::GetTouch(int index) {
    ENGINE_ASSERT(index >= 0 && index < TouchCount(), "Input",
                  fmt::format("GetTouch index {} is out of range ({} touches)", index, TouchCount()),
                  Touch{0, {}, {}, TouchPhase::Ended});
    return _touches[static_cast<size_t>(index)];
}

// The range check comes before the shift, since shifting by a negative or too large count is
// undefined. Any other button number answers false.
bool Input::GetMouseButton(int button) { return button >= 0 && button < 3 && (_mouseButtons & (1u << button)) != 0; }
bool Input::GetMouseButtonDown(int button) { return button >= 0 && button < 3 && (_mouseDown & (1u << button)) != 0; }
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button < 3 && (_mouseUp & (1u << button)) != 0; }

} // namespace engine
