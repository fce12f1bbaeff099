#pragma once
// The templates of the game's own windows and panels, by the names UIConfig.json uses.
#include "framework/ui/UITemplateLibrary.h"

namespace game {

class ScreenTemplates {
public:
    static void AddTo(tessmark::UITemplateLibrary& library);
};

} // namespace game
