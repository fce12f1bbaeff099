/*
 * Builds the no-network block as a template: a nearly opaque shade over the whole screen, and on
 * it a card with an icon, a title and a line of advice. Everything is set up once in the build
 * function, which ends by giving the block its opening and closing fades.
 */
#include "game/screens/UIPNoConnectionBlock.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SymbolGlyph.h"
#include "framework/ui/UIAFade.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "platform/localization/Localization.h"

namespace game {

tessmark::ObjectTemplate UIPNoConnectionBlock::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* block = root.AddComponent<UIPNoConnectionBlock>();
        engine::Color shade = ScreenPalette::Background();
        // At 0.94 a trace of the game still shows through; the raycast flag on the next line is
        // what makes the shade take the presses.
        shade.a = 0.94f;
        ScreenLayout::Fill(ScreenLayout::Stretch(&root, "Shade"), shade)->RaycastTarget = true;
        engine::GameObject* card = ScreenLayout::Card(&root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 620.0f},
                                                      ScreenPalette::Panel())
                                       ->GetGameObject();
        ScreenLayout::Icon(card, "Signal", {0.5f, 1.0f}, {0.0f, -190.0f}, 220.0f, ScreenLayout::Emoji("📶"));
        ScreenLayout::Label(card, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -40.0f}, {760.0f, 90.0f},
                            platform::Localization::Get("NoConnection"), ScreenPalette::kTitleSize, ScreenPalette::BodyText(), true);
        ScreenLayout::Label(card, "Body", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -170.0f}, {740.0f, 140.0f},
                            platform::Localization::Get("CheckConnection"), ScreenPalette::kBodySize, ScreenPalette::BodyText());
        // The group is fetched, not added, so it must already be on the root here. Both fades
        // drive its alpha, which dims shade and card together: 0 to 1 on opening, 1 to 0 on
        // closing.
        auto* group = root.GetComponent<engine::CanvasGroup>();
        auto* fadeIn = engine::GameObject::Create("FadeIn", &root)->AddComponent<tessmark::UIAFade>();
        fadeIn->Setup(group, 0.0f, 1.0f, FADE_SECONDS);
        auto* fadeOut = engine::GameObject::Create("FadeOut", &root)->AddComponent<tessmark::UIAFade>();
        fadeOut->Setup(group, 1.0f, 0.0f, FADE_SECONDS);
        block->AddOpenAnimation(fadeIn);
        block->AddCloseAnimation(fadeOut);
    };
    return result;
}

} // namespace game
