/*
 * Puts the no-ads button on the gameplay screen and takes it away once the offer is bought.
 * MakeTemplate builds the face, OnCreation ties the face's visibility to the purchase flag in
 * MData, and the show hooks handle the press and the hiding of the panel itself. The flag
 * therefore acts twice: it switches the face, and it closes the panel.
 */
#include "game/screens/UIPNoAdsButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/save/MData.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/screens/UIPNoAdsPopup.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizedText.h"

namespace game {
namespace {
// The left column's slot that the daily-rewards button takes once ads are removed.
constexpr engine::Vector2 kPosition{32.0f, -340.0f};
constexpr engine::Vector2 kSize{150.0f, 150.0f};
} // namespace

tessmark::ObjectTemplate UIPNoAdsButton::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* panel = root.AddComponent<UIPNoAdsButton>();
        tessmark::PIButton* button =
            ScreenLayout::Button(&root, "NoAdsButton", {0.0f, 1.0f}, {0.0f, 1.0f}, kPosition, kSize, ScreenPalette::Panel());
        engine::GameObject* face = button->GetGameObject();
        ScreenLayout::Icon(face, "Tv", {0.5f, 0.5f}, {0.0f, 12.0f}, 92.0f, ScreenLayout::Emoji("📺"));
        // Same centre as the screen icon but larger, 104 against 92, and added after it so that
        // the sign is drawn on top.
        ScreenLayout::Icon(face, "No", {0.5f, 0.5f}, {0.0f, 12.0f}, 104.0f, ScreenLayout::Emoji("🚫"));
        // A small tag under the icon, so the button reads as the offer and not as an advert.
        engine::RectTransform* tag = ScreenLayout::Rect(face, "Tag", {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 10.0f}, {138.0f, 44.0f});
        // A radius of 22 is half the tag's height of 44, which rounds both ends fully.
        ScreenLayout::Fill(tag, ScreenPalette::Warning(), 22.0f);
        engine::Text* tagText = ScreenLayout::Label(tag, platform::Localization::Get("NoAdsTag"), 28, ScreenPalette::LightText(), true);
        tagText->SetAutoSize(true, 18, 28); // longer words in other languages shrink to fit
        tagText->GetGameObject()->AddComponent<platform::LocalizedText>()->SetTerm("NoAdsTag");
        panel->_button = button;
        panel->_buttonGO = face;
    };
    return result;
}

engine::Task<void> UIPNoAdsButton::OnCreation() {
    // The panel can be destroyed while the wait for MData lasts. The handle is taken before the
    // wait and tested after it, so no member is touched on a panel that is gone.
    engine::Handle<UIPNoAdsButton> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    if (!self) co_return;
    _mData = data;
    if (data == nullptr) {
        LogError("MData is not there; the no-ads button stays as it was built.");
        co_return;
    }
    // For the panel's whole life: the button is visible exactly while the offer is not bought.
    data->NoAdsPurchased.Subscribe([this](const bool& bought) { _buttonGO->SetActive(!bought); }).AddTo(_flagDisposables);
}

void UIPNoAdsButton::OnShowBegin() {
    // The handler captures nothing from the panel; it only asks UIM for the popup.
    ButtonsBindingsDisposables().Add(tessmark::IObservableExtension::OnClickAsObservable(_button).Subscribe([] {
        tessmark::TaskExtension::RunParallel(tessmark::UIM::ShowPanel<UIPNoAdsPopup>(true));
    }));
}

// Closes the panel only when its show has ended, so a purchase known earlier does not cut into the
// opening. Without MData the panel simply stays.
void UIPNoAdsButton::OnShowEnd() {
    MData* data = _mData.Get();
    if (data == nullptr) return;
    // Already bought: hide now and leave no subscription behind.
    if (data->NoAdsPurchased.Value()) {
        tessmark::TaskExtension::RunParallel(Hide(true));
        return;
    }
    // Where drops false values and First ends the subscription after the first true, so a purchase
    // made during the show calls Hide once.
    ShowtimeDisposables().Add(data->NoAdsPurchased.Where([](const bool& bought) { return bought; }).First().Subscribe([this](const bool&) {
        tessmark::TaskExtension::RunParallel(Hide(true));
    }));
}

} // namespace game
