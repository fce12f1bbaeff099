#pragma once
// The column of mission cards at the left of the gameplay screen, one per mission slot. It has no
// logic of its own: the mini missions manager fills and drives the cards. The gameplay window opens
// it once the levels gained reach CoreConfig::MiniMissionsUnlockedFromLevel.
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIWindowDependentPanel.h"

#include <vector>

namespace game {

class UIEMissionPanel;

class UIPMiniMissions : public tessmark::UIWindowDependentPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPMiniMissions";
    // More card views than slots: the manager switches the surplus off.
    static constexpr int CARD_VIEWS = 4;
    static tessmark::ObjectTemplate MakeTemplate();

    std::vector<UIEMissionPanel*> MiniMissionsPanels;
};

} // namespace game
