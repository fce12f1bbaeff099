#pragma once
// The blank window that is current while the first continent is prepared: the navy screen behind
// the start cover, with the game's name, until the gameplay window replaces it. No state.
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIWindow.h"

namespace game {

class UIWEmptyLoading : public tessmark::UIWindow {
public:
    static constexpr const char* TEMPLATE_NAME = "UIWEmptyLoading";
    static tessmark::ObjectTemplate MakeTemplate();
};

} // namespace game
