/*
 * Builds the window's template: an entity root, a stretched background and a centred title, with
 * the window component added last. Nothing runs until the returned Build callback is given a root
 * object, so each call to it fills one.
 */
#include "game/screens/UIWEmptyLoading.h"

#include "engine/core/GameObject.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"

namespace game {

tessmark::ObjectTemplate UIWEmptyLoading::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        ScreenLayout::Fill(ScreenLayout::Stretch(&root, "Background"), ScreenPalette::Background());
        ScreenLayout::Label(&root, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 130.0f}, "TESSMARK ROADS",
                            96, ScreenPalette::LightText(), true);
        root.AddComponent<UIWEmptyLoading>();
    };
    return result;
}

} // namespace game
