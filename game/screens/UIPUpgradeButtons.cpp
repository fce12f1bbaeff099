#include "game/screens/UIPUpgradeButtons.h"

#include "engine/core/GameObject.h"
#include "game/screens/ScreenLayout.h"

namespace game {

tessmark::ObjectTemplate UIPUpgradeButtons::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        root.AddComponent<UIPUpgradeButtons>();
    };
    return result;
}

} // namespace game
