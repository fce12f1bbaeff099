#pragma once
// Pushes mouse and finger events into SDL's queue, as a player's hand would; Input reads them at the
// next frame and the event system turns them into pointer events. Positions are screen pixels
// (origin bottom-left, y up), as the engine's cameras use them.
#include "engine/input/Input.h"
#include "engine/math/Vector.h"
#include "engine/render/Screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace game::test {

inline void InitSdlEvents() {
    engine::Input::Reset();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    engine::Input::EnsureHooked();
}

inline void PushMouse(Uint32 type, engine::Vector2 screen) {
    SDL_Event event{};
    event.type = type;
    const int x = static_cast<int>(screen.x);
    const int y = static_cast<int>(engine::Screen::DeviceY(screen.y));
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.state = SDL_GetMouseState(nullptr, nullptr);
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

// A finger of a touch screen; fingerId tells the fingers apart.
inline void PushFinger(Uint32 type, int fingerId, engine::Vector2 screen) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = fingerId;
    event.tfinger.x = screen.x / static_cast<float>(engine::Screen::Width());
    event.tfinger.y = engine::Screen::DeviceY(screen.y) / static_cast<float>(engine::Screen::Height());
    SDL_PushEvent(&event);
}

} // namespace game::test
