#include "game/screens/UIPMiniMissions.h"

#include "engine/core/GameObject.h"
#include "game/screens/ScreenLayout.h"

namespace game {

tessmark::ObjectTemplate UIPMiniMissions::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        root.AddComponent<UIPMiniMissions>();
    };
    return result;
}

} // namespace game
