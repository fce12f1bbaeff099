#include "game/screens/UIPDailyRewards.h"

#include "engine/core/GameObject.h"
#include "engine/ui/IconAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SymbolGlyph.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/ui/PIButton.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/progression/MDailyReward.h"
#include "game/save/MData.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "platform/localization/Localization.h"

#include <fmt/format.h>

namespace game {

tessmark::ObjectTemplate UIPDailyRewards::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* popup = root.AddComponent<UIPDailyRewards>();
        ScreenLayout::Fill(ScreenLayout::Stretch(&root, "Dim"), ScreenPalette::Dim())->RaycastTarget = true;
        engine::GameObject* card = ScreenLayout::Card(&root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f},
                                                      {880.0f, 900.0f}, ScreenPalette::Panel())
                                       ->GetGameObject();
        engine::RectTransform* header = ScreenLayout::Rect(card, "Header", {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {880.0f, 150.0f});
        ScreenLayout::Fill(header, ScreenPalette::Header(), ScreenPalette::kCornerRadius);
        ScreenLayout::Icon(header->GetGameObject(), "Calendar", {0.0f, 0.5f}, {90.0f, 0.0f}, 96.0f, ScreenLayout::Emoji("📅"));
        ScreenLayout::Label(header->GetGameObject(), "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {40.0f, 0.0f}, {620.0f, 110.0f},
                            platform::Localization::Get("DailyRewards"), ScreenPalette::kTitleSize, ScreenPalette::LightText(), true);
        tessmark::PIButton* close = ScreenLayout::Button(header->GetGameObject(), "Close", {1.0f, 0.5f}, {1.0f, 0.5f},
                                                         {-24.0f, 0.0f}, {104.0f, 104.0f}, ScreenPalette::Warning());
        engine::RectTransform* cross = ScreenLayout::Stretch(close->GetGameObject(), "Cross");
        cross->SetOffsetMin({22.0f, 30.0f});
        cross->SetOffsetMax({-22.0f, -22.0f});
        ScreenLayout::Fill(cross, ScreenPalette::LightText())->SetSprite(ScreenLayout::Symbol(engine::SymbolGlyph::Close));
        popup->_closeButton = close;
        popup->_dayText = ScreenLayout::Label(card, "Day", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -190.0f}, {800.0f, 80.0f}, "",
                                              ScreenPalette::kTitleSize, ScreenPalette::BodyText(), true);
        ScreenLayout::Icon(card, "Gift", {0.5f, 0.5f}, {0.0f, 20.0f}, 260.0f, ScreenLayout::Emoji("🎁"));
        popup->_statusText = ScreenLayout::Label(card, "Status", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 120.0f}, {800.0f, 80.0f}, "",
                                                 ScreenPalette::kBodySize, ScreenPalette::BodyText(), true);
    };
    return result;
}

engine::Task<void> UIPDailyRewards::OnCreation() {
    engine::Handle<UIPDailyRewards> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MDailyReward* daily = co_await tessmark::Managers::ResolveAsync<MDailyReward>();
    if (!self) co_return;
    _mData = data;
    _mDailyReward = daily;
}

void UIPDailyRewards::OnShowBegin() {
    ButtonsBindingsDisposables().Add(tessmark::IObservableExtension::OnClickAsObservable(_closeButton).Subscribe([this] {
        tessmark::TaskExtension::RunParallel(Hide(true));
    }));
    if (_mData)
        ShowtimeDisposables().Add(_mData->DailyRewardCurrentDay.Subscribe([this](const int& day) {
            _dayText->SetText(fmt::format("{} {}", platform::Localization::Get("Day"), day));
        }));
    if (!_mDailyReward) return;
    MDailyReward* daily = _mDailyReward.Get();
    ShowtimeDisposables().Add(daily->TimeTillNextReward.Subscribe([this, daily](const MDailyReward::TimeSpan& left) {
        if (daily->HasNotReceivedReward.Value()) {
            _statusText->SetText(platform::Localization::Get("RewardReady"));
            return;
        }
        const int64_t seconds = std::max<int64_t>(std::chrono::duration_cast<std::chrono::seconds>(left).count(), 0);
        _statusText->SetText(fmt::format("{} {:02}:{:02}:{:02}", platform::Localization::Get("NextRewardIn"),
                                         (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60));
    }));
}

} // namespace game
