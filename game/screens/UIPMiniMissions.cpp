#include "game/screens/UIPMiniMissions.h"

#include "engine/core/GameObject.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/UIEMissionPanel.h"

#include <string>

namespace game {
namespace {
// Under the top bar and the continents button, on the left.
constexpr float kLeft = 32.0f;
constexpr float kTop = -700.0f; // under the daily-rewards button of the left column
constexpr float kSpacing = UIEMissionPanel::HEIGHT + 20.0f;
} // namespace

tessmark::ObjectTemplate UIPMiniMissions::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* panel = root.AddComponent<UIPMiniMissions>();
        for (int i = 0; i < CARD_VIEWS; ++i) {
            const std::string name = "Mission " + std::to_string(i);
            panel->MiniMissionsPanels.push_back(UIEMissionPanel::Create(&root, name.c_str(), {kLeft, kTop - kSpacing * static_cast<float>(i)}));
        }
    };
    return result;
}

} // namespace game
