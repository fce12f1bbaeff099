#pragma once
// The button of the gameplay screen that opens the daily rewards.
// For now only its place in the gameplay window's show: the panel itself grows where it is built.
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIWindowDependentPanel.h"

namespace game {

class UIPDailyRewardsButton : public tessmark::UIWindowDependentPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPDailyRewardsButton";
    static tessmark::ObjectTemplate MakeTemplate();
};

} // namespace game
