/*
 * Builds the popup that tells the player a purchase went through, and closes it when its one
 * button is clicked. The template's build function creates the dimmed screen, the card and the
 * button, and hands the button to the component. Each showing then subscribes to that button, so
 * the build must have stored it before the popup is first shown.
 */
#include "game/screens/UIPCashShopSuccess.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/PIButton.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "platform/localization/Localization.h"

namespace game {

tessmark::ObjectTemplate UIPCashShopSuccess::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* popup = root.AddComponent<UIPCashShopSuccess>();
        ScreenLayout::Fill(ScreenLayout::Stretch(&root, "Dim"), ScreenPalette::Dim())->RaycastTarget = true;
        engine::GameObject* card =
            ScreenLayout::Card(&root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {760.0f, 640.0f}, ScreenPalette::Panel())
                ->GetGameObject();
        engine::RectTransform* header = ScreenLayout::Rect(card, "Header", {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {760.0f, 140.0f});
        ScreenLayout::Fill(header, ScreenPalette::Go(), ScreenPalette::kCornerRadius);
        ScreenLayout::Label(header, platform::Localization::Get("Success"), ScreenPalette::kTitleSize, ScreenPalette::LightText(), true);
        ScreenLayout::Icon(card, "Party", {0.5f, 0.5f}, {0.0f, 40.0f}, 180.0f, ScreenLayout::Emoji("🎉"));
        ScreenLayout::Label(card, "Text", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 200.0f}, {680.0f, 60.0f},
                            platform::Localization::Get("PurchaseDone"), ScreenPalette::kBodySize, ScreenPalette::BodyText());
        tessmark::PIButton* close = ScreenLayout::Button(card, "Ok", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 40.0f}, {360.0f, 130.0f},
                                                         ScreenPalette::Go());
        ScreenLayout::ButtonLabel(close, platform::Localization::Get("Ok"));
        // OnShowBegin subscribes to this pointer without a null check, so the build has to set it.
        popup->_closeButton = close;
    };
    return result;
}

// The click is bound at each showing, and the subscription goes into the panel's button bag
// instead of a field here. Hide returns a task and the click callback cannot await, so RunParallel
// starts it and the callback returns at once.
void UIPCashShopSuccess::OnShowBegin() {
    ButtonsBindingsDisposables().Add(tessmark::IObservableExtension::OnClickAsObservable(_closeButton).Subscribe([this] {
        tessmark::TaskExtension::RunParallel(Hide(true));
    }));
}

} // namespace game
