#pragma once
// The real game with the developer panel switched on, and the player's hand on the panel: taps on
// its items by their shown text and typing into its fields, all as SDL events.
#include "engine/core/Application.h"
#include "engine/device/Reachability.h"
#include "platform/debugpanel/DebugPanel.h"
#include "tests/game/world/PlayFixture.h"

#include <cstring>
#include <string>

namespace game::test {

class DevPanelFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        platform::DebugPanel::Reset();
        engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        auto dev = std::make_shared<DevConfig>(*Options.Dev);
        dev->EnableDevPanel = true;
        Options.Dev = dev;
    }
    void TearDown() override {
        PlayFixture::TearDown();
        platform::DebugPanel::Reset();
        engine::Reachability::SetOverride(std::nullopt);
        engine::Application::ClearQuitRequest();
    }

    bool OpenPanel() {
        if (!platform::DebugPanel::IsStarted()) return false;
        App.Step();
        if (!platform::DebugPanel::IsOpen()) Click(Center("DEV"));
        App.Step();
        return platform::DebugPanel::IsOpen();
    }
    bool PlayWithPanel() { return Play() && OpenPanel(); }
    bool ClosePanel() {
        if (platform::DebugPanel::IsOpen()) Click(Center("DEV"));
        return !platform::DebugPanel::IsOpen();
    }
    static engine::Vector2 Center(const std::string& item) {
        const engine::Rect r = platform::DebugPanel::ItemRect(item);
        return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
    }
    // A tap selects the field's text, the typed text replaces it, Enter applies it.
    void Type(const std::string& item, const std::string& text) {
        Click(Center(item));
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, text.c_str(), sizeof(event.text.text) - 1);
        SDL_PushEvent(&event);
        App.Step();
        SDL_Event enter{};
        enter.type = SDL_KEYDOWN;
        enter.key.keysym.scancode = SDL_SCANCODE_RETURN;
        SDL_PushEvent(&enter);
        App.Step();
        App.Step();
    }
};

} // namespace game::test
