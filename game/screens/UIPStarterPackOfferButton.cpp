#include "game/screens/UIPStarterPackOfferButton.h"

#include "engine/core/GameObject.h"
#include "game/screens/ScreenLayout.h"

namespace game {

tessmark::ObjectTemplate UIPStarterPackOfferButton::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        root.AddComponent<UIPStarterPackOfferButton>();
    };
    return result;
}

} // namespace game
