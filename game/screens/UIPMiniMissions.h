#pragma once
// The mission cards of the gameplay screen.
// For now only its place in the gameplay window's show: the panel itself grows where it is built.
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIWindowDependentPanel.h"

namespace game {

class UIPMiniMissions : public tessmark::UIWindowDependentPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPMiniMissions";
    static tessmark::ObjectTemplate MakeTemplate();
};

} // namespace game
