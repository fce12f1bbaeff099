/*
 * Builds a full-width band along the bottom edge and, while shown, keeps it active only as long as
 * the no-ads purchase has not been made. OnCreation resolves the save data that OnShowBegin then
 * subscribes to.
 */
#include "game/screens/UIPAdBannerBackground.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Managers.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/save/MData.h"

namespace game {

tessmark::ObjectTemplate UIPAdBannerBackground::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        engine::RectTransform* band = ScreenLayout::Rect(&root, "Band", {0.5f, 0.0f}, {0.5f, 0.0f}, {}, {0.0f, BAND_HEIGHT});
        // Anchoring to both sides makes the width of 0 an offset from the parent's width, so the
        // band spans it exactly.
        band->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        ScreenLayout::Fill(band, ScreenPalette::Header());
        root.AddComponent<UIPAdBannerBackground>()->_band = band->GetGameObject();
    };
    return result;
}

engine::Task<void> UIPAdBannerBackground::OnCreation() { _mData = co_await tessmark::Managers::ResolveAsync<MData>(); }

void UIPAdBannerBackground::OnShowBegin() {
    // The save data stays null until OnCreation's wait has finished.
    if (_mData == nullptr || _band == nullptr) return;
    ShowtimeDisposables().Add(_mData->NoAdsPurchased.Subscribe([this](const bool& bought) { _band->SetActive(!bought); }));
}

} // namespace game
