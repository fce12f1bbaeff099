#pragma once
// The game's UI configuration: the templates its transitions are built from (the screens add their
// own, game/screens ScreenTemplates), and the
// configuration asset (assets/config/UIConfig.json) that lists which entities the UI manager
// creates and which template plays behind each transition key.
#include "framework/ui/UIConfig.h"
#include "framework/ui/UITemplateLibrary.h"

namespace game {

class GameUiConfig {
public:
    // Every template the game knows by name.
    static tessmark::UITemplateLibrary Templates();
    // The configuration asset read against a library (Templates() and the screens' own); a broken
    // file is logged by name and leaves the configuration empty.
    static tessmark::UIConfig Load(const tessmark::UITemplateLibrary& library);
};

} // namespace game
