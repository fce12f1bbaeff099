#include "game/screens/UIPSpeedUpTutorText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "platform/localization/Localization.h"

namespace game {

tessmark::ObjectTemplate UIPSpeedUpTutorText::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* panel = root.AddComponent<UIPSpeedUpTutorText>();
        // A banner in the lower third of the screen, clear of the bottom buttons; the map around it
        // stays tappable (the banner itself takes no touches).
        engine::RectTransform* card = ScreenLayout::Card(&root, "Banner", {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 620.0f},
                                                         {860.0f, 170.0f}, ScreenPalette::Panel());
        card->GetGameObject()->GetComponent<engine::Image>()->RaycastTarget = false;
        ScreenLayout::Icon(card->GetGameObject(), "Clock", {0.0f, 0.5f}, {90.0f, 0.0f}, 100.0f, ScreenLayout::Emoji("⏩"));
        ScreenLayout::Label(card->GetGameObject(), "Text", {0.0f, 0.5f}, {0.0f, 0.5f}, {170.0f, 0.0f}, {660.0f, 150.0f},
                            platform::Localization::Get("TapToSpeedUp"), ScreenPalette::kBodySize + 4, ScreenPalette::BodyText(),
                            true, engine::TextAnchor::MiddleLeft);
        // Where the finger taps: on the open map above the banner.
        panel->_fingerTapPoint = ScreenLayout::Rect(&root, "FingerTapPoint", {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 900.0f},
                                                    {10.0f, 10.0f});
    };
    return result;
}

} // namespace game
