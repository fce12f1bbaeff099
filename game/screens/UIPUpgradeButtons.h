#pragma once
// The global upgrade buttons (car speed, income, experience) along the bottom of the gameplay screen.
// For now only its place in the gameplay window's show: the panel itself grows where it is built.
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIWindowDependentPanel.h"

namespace game {

class UIPUpgradeButtons : public tessmark::UIWindowDependentPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPUpgradeButtons";
    static tessmark::ObjectTemplate MakeTemplate();
};

} // namespace game
