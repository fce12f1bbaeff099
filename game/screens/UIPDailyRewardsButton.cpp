#include "game/screens/UIPDailyRewardsButton.h"

#include "engine/core/GameObject.h"
#include "game/screens/ScreenLayout.h"

namespace game {

tessmark::ObjectTemplate UIPDailyRewardsButton::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        root.AddComponent<UIPDailyRewardsButton>();
    };
    return result;
}

} // namespace game
