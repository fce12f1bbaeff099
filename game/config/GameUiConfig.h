#pragma once
// The game's UI configuration: the templates its screens and transitions are built from, and the
// configuration asset (assets/config/UIConfig.json) that lists which entities the UI manager
// creates and which template plays behind each transition key.
#include "framework/ui/UIConfig.h"
#include "framework/ui/UITemplateLibrary.h"

namespace game {

class GameUiConfig {
public:
    // Every template the game knows by name.
    static tessmark::UITemplateLibrary Templates();
    // The configuration asset read against those templates; a broken file is logged by name and
    // leaves the configuration empty.
    static tessmark::UIConfig Load();
};

} // namespace game
