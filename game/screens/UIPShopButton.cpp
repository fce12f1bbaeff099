/*
 * Builds the template for a bare panel: a root prepared by ScreenLayout::EntityRoot that carries
 * the UIPShopButton component, with nothing else added here.
 */
#include "game/screens/UIPShopButton.h"

#include "engine/core/GameObject.h"
#include "game/screens/ScreenLayout.h"

namespace game {

tessmark::ObjectTemplate UIPShopButton::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        root.AddComponent<UIPShopButton>();
    };
    return result;
}

} // namespace game
