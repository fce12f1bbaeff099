/*
 * Builds the gift button, opens the ad break on its taps and ties its visibility to the purchase
 * flag in the save data. The save manager is looked up at creation, and each show then binds the
 * click and the flag.
 */
#include "game/screens/UIPAdBreakButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Managers.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/save/MData.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/screens/UIPAdBreak.h"

namespace game {

tessmark::ObjectTemplate UIPAdBreakButton::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* panel = root.AddComponent<UIPAdBreakButton>();
        tessmark::PIButton* button = ScreenLayout::Button(&root, "AdBreakButton", {1.0f, 1.0f}, {1.0f, 1.0f}, {-32.0f, -1010.0f},
                                                          {150.0f, 150.0f}, ScreenPalette::Panel());
        ScreenLayout::Icon(button->GetGameObject(), "Gift", {0.5f, 0.5f}, {0.0f, 4.0f}, 104.0f, ScreenLayout::Emoji("🎁"));
        engine::RectTransform* badge =
            ScreenLayout::Rect(button->GetGameObject(), "AdBadge", {1.0f, 0.0f}, {0.5f, 0.5f}, {-18.0f, 18.0f}, {64.0f, 64.0f});
        ScreenLayout::Fill(badge, ScreenPalette::Accent(), 32.0f);
        ScreenLayout::Icon(badge->GetGameObject(), "Tv", {0.5f, 0.5f}, {}, 44.0f, ScreenLayout::Emoji("📺"));
        panel->_button = button;
    };
    return result;
}

// The handle is tested after the wait because the panel may be gone by then.
engine::Task<void> UIPAdBreakButton::OnCreation() {
    engine::Handle<UIPAdBreakButton> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    if (!self) co_return;
    _mData = data;
}

void UIPAdBreakButton::OnShowBegin() {
    // Throttled instead of first-click: quick repeated taps are held down to one, yet the button
    // can open the break again later in the same showing.
    ButtonsBindingsDisposables().Add(tessmark::IObservableExtension::OnThrottledClickAsObservable(_button, 0.5f).Subscribe([] {
        tessmark::TaskExtension::RunParallel(tessmark::UIM::ShowPanel<UIPAdBreak>(true));
    }));
    // Only the button's object is switched, not the panel, so the subscription stays on the panel
    // and can bring the button back if the flag turns false. Without save data nothing is
    // subscribed and the button keeps its state.
    if (MData* data = _mData.Get())
        ShowtimeDisposables().Add(data->NoAdsPurchased.Subscribe(
            [this](const bool& purchased) { _button->GetGameObject()->SetActive(!purchased); }));
}

} // namespace game
