#pragma once
// The button of the gameplay screen that opens the cash shop.
// For now only its place in the gameplay window's show: the panel itself grows where it is built.
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIWindowDependentPanel.h"

namespace game {

class UIPShopButton : public tessmark::UIWindowDependentPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPShopButton";
    static tessmark::ObjectTemplate MakeTemplate();
};

} // namespace game
